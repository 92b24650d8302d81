# 32-bit instructions whose lengths the length decoder must agree on with objdump.
	.text
	.code32
# one-byte map
	add %al,(%eax)
	add %eax,0x12(%ebx)
	add 0x12345678(%ecx,%edx,4),%esi
	add (%esp),%eax
	add (%ebp),%eax
	add 0x12,%eax
	add 0x12(,%eax,2),%eax
	add $0x12,%al
	add $0x12345678,%eax
	addw $0x1234,%ax
	addw $0x1234,(%eax)
	addl $0x12,(%eax)
	lock addl $1,(%eax)
	testb $0x12,%bl
	testl $0x12345678,(%eax)
	testw $0x1234,(%eax)
	notl (%eax)
	inc %eax
	dec %edi
	incw %ax
	push %ebp
	pushw %bp
	pusha
	popa
	push $0x12
	push $0x12345678
	pushw $0x1234
	push %es
	pop %ds
	mov 0x12345678,%eax
	mov %al,0x12345678
	addr16 mov 0x1234,%ax
	mov $0x12345678,%eax
	mov $0x1234,%ax
	movl $0x12345678,0x10(%eax)
	movw $0x1234,(%eax)
	les (%eax),%ecx
	lds 0x10(%ebx),%edx
	bound %eax,(%ebx)
	arpl %ax,(%ebx)
	pop (%eax)
	popw 0x10(%eax)
	aam
	aad $0x10
	aaa
	das
	into
	lcall $0x1234,$0x12345678
	ljmp $0x1234,$0x12345678
	lcallw $0x1234,$0x5678
	call .+0x100
	callw .+0x100
	jmp .+5
	jmp .+0x1000
	jne .+0x1000
	jecxz .+0x10
	ret $8
	enter $0x10,$1
	xbegin .+0x100
	xlat
	rep movsl
	cmpsb %es:(%edi),%ds:(%esi)
	fs mov (%eax),%eax
	es mov (%eax),%eax
	ss mov (%ebp),%eax
	mov %cs:0x10,%eax
	imul $0x12,%eax,%ecx
	imul $0x12345678,%eax,%ecx
	imulw $0x1234,%ax,%cx
	shl $3,%eax
	fld1
	fstps (%eax)
	in $0x12,%al
	out %eax,(%dx)
	int $0x80
	iret
# 16-bit addressing from 32-bit code
	addr16 mov (%bx,%si),%ax
	addr16 mov 0x12(%bp),%ax
	addr16 mov 0x1234(%bx,%di),%eax
	addr16 lea 0x1234,%eax
	addr16 movl $0x12345678,(%bp)
# 0F map
	mov %cr0,%eax
	mov %eax,%dr7
	cpuid
	sysenter
	movzbl (%eax),%eax
	bt $3,%eax
	shld $3,%eax,%ebx
	cmpxchg8b (%eax)
	bswap %eax
	pshufw $1,%mm0,%mm1
	cmpps $1,%xmm0,%xmm1
	movdqa (%eax),%xmm0
	pshufb %xmm1,%xmm0
	palignr $3,%xmm1,%xmm0
	extrq $1,$2,%xmm0
	insertq $1,$2,%xmm1,%xmm0
	vmread %eax,%ebx
# VEX, EVEX and XOP: outside 64-bit mode only behind an 11 in the next byte's top bits
	vaddps %ymm2,%ymm1,%ymm0
	vaddps (%eax,%ebx,8),%ymm1,%ymm0
	vpermq $3,%ymm1,%ymm0
	vzeroupper
	vblendvps %xmm3,%xmm2,%xmm1,%xmm0
	andn %eax,%ebx,%ecx
	rorx $3,%eax,%ebx
	vfmadd231ps %zmm2,%zmm1,%zmm0
	vaddps (%eax){1to16},%zmm1,%zmm0{%k1}{z}
	vaddps 0x40(%eax),%zmm1,%zmm0
	vpternlogd $0x12,%zmm2,%zmm1,%zmm0
	vcmpps $1,%zmm1,%zmm0,%k1
	kmovw %k1,%k2
	vpcmov %xmm3,%xmm2,%xmm1,%xmm0
	vprotb $3,%xmm1,%xmm0
	vfrczps %xmm1,%xmm0
	bextr $0x1234,%eax,%ebx
# 3DNow
	pfadd %mm1,%mm0
	pfmul 0x12345678(%eax,%ebx,2),%mm0
	addr16 pfsub (%bx),%mm1
# raw encodings
	.byte 0x66, 0xe8, 0x00, 0x00
	.byte 0x66, 0x0f, 0x85, 0x00, 0x00
	.byte 0x67, 0xa1, 0x34, 0x12
	.byte 0x66, 0x9a, 0x11, 0x22, 0x33, 0x44
	.byte 0x64, 0x2e, 0x8b, 0x00
	.byte 0xc7, 0xf8, 0x00, 0x00, 0x00, 0x00
