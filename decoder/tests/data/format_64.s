# 64-bit one-byte-map instructions whose destination-first text is compared with objdump -M intel.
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
	.byte 0x66, 0x90
