# 16-bit instructions whose lengths the length decoder must agree on with objdump.
	.text
	.code16
	add %al,(%bx,%si)
	add %ax,0x12(%bp,%di)
	add 0x1234(%bx),%ax
	add 0x1234,%ax
	add (%bp),%ax
	add (%si),%ax
	add $0x12,%al
	add $0x1234,%ax
	addw $0x1234,(%bx)
	addl $0x12345678,(%bx)
	addb $0x12,0x1234(%bp,%si)
	add $0x12345678,%eax
	inc %ax
	dec %di
	push %bp
	pushl %ebp
	push $0x12
	push $0x1234
	pushl $0x12345678
	mov 0x1234,%ax
	mov %al,0x1234
	addr32 mov 0x12345678,%eax
	mov $0x1234,%ax
	mov $0x12345678,%eax
	movw $0x1234,0x10(%bx)
	movl $0x12345678,(%bx,%di)
	les (%bx),%cx
	lds (%si),%dx
	bound %ax,(%bx)
	pop (%bx)
	aam
	lcall $0x1234,$0x5678
	ljmp $0x1234,$0x5678
	lcalll $0x1234,$0x12345678
	call .+0x100
	calll .+0x100
	jmp .+5
	jmp .+0x1000
	jne .+0x100
	jcxz .+0x10
	loop .+0x10
	ret $8
	enter $0x10,$1
	int $0x10
	xlat
	rep movsb
	rep stosw
	es mov (%bx),%ax
	ss mov (%bx),%ax
	cs mov (%bx),%ax
	fs mov (%bx),%ax
	test $0x12,%bl
	testw $0x1234,(%bx)
	testl $0x12345678,(%bx)
	imul $0x12,%ax,%cx
	imul $0x1234,%ax,%cx
	shl $3,%ax
	fld1
	fildl (%bx)
	in $0x12,%al
	outw %ax,(%dx)
	mov %cr0,%eax
	cpuid
	movzbw (%bx),%ax
	bt $3,%ax
	shld $3,%ax,%bx
	movdqa (%bx),%xmm0
	pshufb %xmm1,%xmm0
	palignr $3,%xmm1,%xmm0
# 32-bit addressing from 16-bit code
	addr32 mov (%eax),%ax
	addr32 mov 0x12(%ebp),%ax
	addr32 mov 0x12345678(%eax,%ebx,4),%ax
	addr32 mov (%esp),%ax
	addr32 lea 0x12345678,%ax
# VEX and EVEX in 16-bit protected mode
	vaddps %ymm2,%ymm1,%ymm0
	vaddps (%bx,%si),%ymm1,%ymm0
	vpermq $3,%ymm1,%ymm0
	vfmadd231ps %zmm2,%zmm1,%zmm0
	vaddps 0x40(%bx),%zmm1,%zmm0
	vpternlogd $0x12,%zmm2,%zmm1,%zmm0
	vpcmov %xmm3,%xmm2,%xmm1,%xmm0
	bextr $0x1234,%eax,%ebx
# 3DNow
	pfadd %mm1,%mm0
	pfadd 0x1234(%bx),%mm0
# raw encodings
	.byte 0x67, 0xa1, 0x11, 0x22, 0x33, 0x44
	.byte 0x66, 0xe8, 0x00, 0x00, 0x00, 0x00
	.byte 0x66, 0x9a, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66
