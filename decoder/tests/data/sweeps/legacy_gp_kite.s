# A sample of one-byte-map and 0F general-purpose instructions in 64-bit mode.
# sweep-mode: 64
# sweep-chip: KITE
	add %eax, %ebx                 # iform=ADD_GPRv_GPRv_01
	add (%rax,%rcx,4), %rdx
	lock addl $1, 8(%rsp)
	mov $0x1122334455667788, %r9
	lea 16(%rip), %rax
	push %r12
	pop %r13
	imul %ecx, %edx
	cmovz %eax, %ecx
	bsf (%rdi), %rax
	popcnt %rax, %rbx
	movzbl (%rsi), %eax
	rep movsb
	nop
	nopw 0(%rax,%rax,1)
	jnz .
	ret
	xbegin .+0x100                 # iform=XBEGIN_RELBRz
	xabort $1                      # iform=XABORT_IMMb
