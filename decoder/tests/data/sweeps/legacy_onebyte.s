# 64-bit one-byte-map instructions (and a few of other maps) whose destination-first text is
# compared with objdump -M intel.
# sweep-mode: 64
# sweep-text: intel
	.text
	.code64
start:
# register forms of the ALU group, every width
	add %rbx,%rax
	add %ebx,%eax
	add %bx,%ax
	add %bl,%al
	add %r9,%r8
	add %r10b,%sil
	adc %rcx,%rdx
	sbb %esi,%edi
	and %r12,%r13
	or %ah,%bh
	xor %eax,%eax
	sub %r15d,%r14d
	cmp %rsp,%rbp
	test %rcx,%rdx
	test %al,%bl
# addressing shapes
	add (%rax),%al
	add %eax,0x12(%rbx)
	add 0x12345678(%rcx,%rdx,4),%rsi
	add (%rsp),%r8d
	add (%r12),%r9
	add (%rbp),%eax
	add (%r13),%eax
	add 0x12(,%rax,2),%eax
	add 0x12345678(,%r11,8),%eax
	add -0x8(%rbp),%rax
	add -0x80(%rax,%rcx,1),%ecx
	mov 0x10(%rbx,%rcx,8),%rax
	mov (%rax,%rcx,1),%eax
	mov 0x200(%rip),%rax
	mov -0x10(%rip),%ecx
	mov %fs:0x28,%rax
	mov %gs:(%rax),%ecx
	lea 0x8(%rbx),%rax
	lea (%rax,%rax,2),%ecx
	lea 0x1000(%rip),%rdi
# immediates
	add $0x10,%rax
	add $-0x10,%rax
	add $-0x10,%eax
	add $-0x10,%ax
	add $0x12345678,%rax
	add $0x12345678,%eax
	add $0x12,%al
	addw $0x1234,(%rax)
	addb $0x12,0x100(%rax)
	addl $0x1,(%rax)
	addq $-1,(%rax)
	cmp $0x7f,%cl
	and $0xf0,%esp
	mov $0x12345678,%eax
	mov $0x12,%r9b
	movq $-2,(%rbx)
	movl $0x10,0x8(%rsp)
	test $0x1,%al
	test $0x100,%eax
	push $0x10
	push $0x12345678
	imul $0x10,%rax,%rcx
	imul $0x1000,%rdx,%rdx
# locked and repeated forms
	lock add %eax,(%rax)
	lock addl $0x1,(%rax)
	lock incl (%rdi)
	rep stosb
	rep stosq
	rep movsb
	movsb
	lodsb
	scasb
	stosl
# moves, exchanges, stack
	mov %rax,%rbx
	mov %ecx,(%rdx)
	mov (%rdx),%cl
	mov %es,%eax
	xchg %rax,%rcx
	xchg %eax,(%rbx)
	push %rax
	push %r12
	pop %rbx
	pop %r15
	push (%rax)
	pop 0x8(%rsp)
	push %fs
	pop %fs
	push %gs
	pop %gs
	pushf
	popf
	leave
	cwtl
	cltq
	cqto
	cltd
# shifts and unary groups
	shl %rax
	shl $0x3,%ecx
	sar %cl,%rdx
	rol $1,%bl
	rcr $0x5,%r11w
	not %rax
	neg %ecx
	mul %rbx
	imul %ecx
	div %r8
	idivq (%rax)
	inc %al
	dec %r9
	call *%rax
	call *0x10(%rbx)
	jmp *%rcx
	jmp *(%rip)
# branches
back:
	jne back
	je fwd
	jmp back
	call back
	loop back
	jrcxz fwd
	jmp . + 0x200
	call . + 0x1000
	jmp . - 0x1000
fwd:
	ret
	ret $0x10
# others
	nop
	int3
	int $0x80
	hlt
	cmc
	clc
	stc
	cld
	std
	sahf
	lahf
	xlat
	in $0x10,%al
	out %al,$0x10
	in (%dx),%eax
	out %eax,(%dx)
	enter $0x10,$0x0
	data16 nop
# VEX 0F forms
	vaddps %ymm2,%ymm1,%ymm0
	vaddpd (%rax),%xmm9,%xmm8
	vmulps 0x20(%rsp),%ymm14,%ymm15
	vsubsd %xmm3,%xmm2,%xmm1
	vdivss 0x10(%rip),%xmm5,%xmm4
	vmaxps %ymm7,%ymm6,%ymm5
	vxorps %xmm0,%xmm0,%xmm0
	vandpd 0x12345678(%rcx,%rdx,8),%ymm1,%ymm2
	vmovups (%rdi),%ymm1
	vmovups %ymm1,0x40(%rsi)
	vmovaps %xmm12,%xmm3
	vmovapd %ymm0,(%r10)
	vmovss 4(%rax),%xmm1
	vmovsd %xmm2,(%rbx)
	vmovss %xmm3,%xmm2,%xmm1
	vmovdqu (%rsi,%rcx,1),%ymm7
	vmovdqa %ymm7,(%rdi)
	vpaddd %ymm3,%ymm4,%ymm5
	vpaddq (%rax),%xmm1,%xmm2
	vpsubb %ymm8,%ymm9,%ymm10
	vpxor %ymm0,%ymm0,%ymm0
	vpand 0x80(%rsp),%ymm1,%ymm2
	vpcmpeqd %ymm1,%ymm2,%ymm3
	vpmullw %xmm4,%xmm5,%xmm6
	vpmuludq %ymm1,%ymm2,%ymm3
	vpslld $0x5,%ymm1,%ymm2
	vpsrlq $0x3,%xmm4,%xmm5
	vpsrldq $0x8,%ymm6,%ymm7
	vpshufd $0x1b,%ymm1,%ymm2
	vshufps $0x44,%ymm3,%ymm4,%ymm5
	vmovd %eax,%xmm1
	vmovd %xmm1,%r9d
	vmovq %rax,%xmm1
	vmovq %xmm2,%rcx
	vmovq (%rax),%xmm3
	vcvtsi2sd %rax,%xmm1,%xmm2
	vcvttss2si %xmm3,%eax
	vucomiss %xmm1,%xmm0
	vcomisd (%rax),%xmm2
	vmovmskps %ymm1,%eax
	vpinsrw $0x2,%eax,%xmm1,%xmm2
	vpextrw $0x3,%xmm1,%eax
	vldmxcsr (%rax)
	vstmxcsr 0x8(%rsp)
	vzeroupper
	vzeroall
	vcmpps $0x1,%ymm1,%ymm2,%ymm3
	vcmpsd $0x0,(%rax),%xmm1,%xmm2
	vmovq %xmm1,%xmm2
	vmovlps %xmm1,(%rax)
	vmaskmovdqu %xmm1,%xmm2
	vpmovmskb %ymm1,%ecx
	vpinsrw $0x1,(%rax),%xmm1,%xmm2
	vpcmpgtd %xmm1,%xmm2,%xmm3
