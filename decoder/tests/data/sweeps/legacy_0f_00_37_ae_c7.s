# Legacy 0F system, prefetch, hint-NOP and group forms (0F 00-37, 0F 1A/1B, 0F AE, 0F C7), 64-bit.
# The MPX mnemonics decode as the reserved NOPs of 0F 1A/1B: nothing sets the MPX mode. RDPID
# (F3 0F C7 /7, register) has no template in this decoder.
# sweep-mode: 64
# sweep-chip: ALL
	sldt (%rax)	# iform=SLDT_MEMw
	sldt %eax	# iform=SLDT_GPRv
	sldt %rax
	sldt %ax
	str (%rbx,%rcx,4)	# iform=STR_MEMw
	str %ecx	# iform=STR_GPRv
	lldt 8(%rax)	# iform=LLDT_MEMw
	lldt %dx	# iform=LLDT_GPR16
	ltr (%rsp)	# iform=LTR_MEMw
	ltr %r9w	# iform=LTR_GPR16
	verr (%rip)	# iform=VERR_MEMw
	verr %ax	# iform=VERR_GPR16
	verw 0x1234(%rax,%rdx,2)	# iform=VERW_MEMw
	verw %r15w	# iform=VERW_GPR16
	lar (%rax), %ecx	# iform=LAR_GPRv_MEMw
	lar %eax, %ecx	# iform=LAR_GPRv_GPRv
	lar %rax, %r8
	lar (%rdx), %cx
	lsl (%rax), %ecx	# iform=LSL_GPRv_MEMw
	lsl %eax, %ecx	# iform=LSL_GPRv_GPRz
	lsl %r10, %r11
	syscall	# iform=SYSCALL
	clts	# iform=CLTS
	sysretl	# iform=SYSRET
	sysretq	# iform=SYSRET
	invd	# iform=INVD
	wbinvd	# iform=WBINVD
	ud2	# iform=UD2
	prefetch (%rax)	# iform=PREFETCH_EXCLUSIVE_MEMmprefetch
	prefetchw (%rax)	# iform=PREFETCHW_0F0Dr1
	prefetchw 0x40(%rsi,%rdi,8)
	prefetchwt1 (%rcx)	# iform=PREFETCHWT1_MEMu8
	femms	# iform=FEMMS
	prefetchnta (%rax)	# iform=PREFETCHNTA_MEMmprefetch
	prefetcht0 (%rax)	# iform=PREFETCHT0_MEMmprefetch
	prefetcht1 -8(%rbp)	# iform=PREFETCHT1_MEMmprefetch
	prefetcht2 (%rip)	# iform=PREFETCHT2_MEMmprefetch
	cldemote (%rax)	# iform=NOP_MEMv_GPRv_0F1C
	cldemote 0x10(%rdi,%rsi,2)	# iform=NOP_MEMv_GPRv_0F1C
	nopl (%rax)	# iform=NOP_MEMv_GPRv_0F1F
	nopw 0x0(%rax,%rax,1)	# iform=NOP_MEMv_GPRv_0F1F
	nopl 0x0(%rax,%rax,1)
	nopl 0x0(%rax)
	nop %eax	# iform=NOP_GPRv_GPRv_0F1F
	nop %rax
	nop %ax
	bndcl (%rax), %bnd0	# iform=NOP_GPRv_MEMv_0F1A
	bndcl %rax, %bnd1	# iform=NOP_GPRv_GPRv_0F1A
	bndcu (%rax), %bnd2	# iform=NOP_GPRv_MEMv_0F1A
	bndcu %rcx, %bnd3	# iform=NOP_GPRv_GPRv_0F1A
	bndmov %bnd1, %bnd0	# iform=NOP_GPRv_GPRv_0F1A
	bndmov (%rax), %bnd0	# iform=NOP_GPRv_MEMv_0F1A
	bndldx (%rax,%rcx), %bnd0	# iform=NOP_GPRv_MEMv_0F1A
	bndmk (%rax), %bnd0	# iform=NOP_GPRv_MEM_0F1B
	bndcn (%rax), %bnd1	# iform=NOP_GPRv_MEM_0F1B
	bndcn %rax, %bnd1	# iform=NOP_GPRv_GPRv_0F1B
	bndmov %bnd0, (%rax)	# iform=NOP_GPRv_MEM_0F1B
	bndstx %bnd0, (%rax,%rcx)	# iform=NOP_GPRv_MEM_0F1B
	mov %cr0, %rax	# iform=MOV_CR_GPR64_CR
	mov %cr8, %r9	# iform=MOV_CR_GPR64_CR
	mov %rax, %cr3	# iform=MOV_CR_CR_GPR64
	mov %r12, %cr4	# iform=MOV_CR_CR_GPR64
	mov %db7, %rax	# iform=MOV_DR_GPR64_DR
	mov %rcx, %db0	# iform=MOV_DR_DR_GPR64
	wrmsr	# iform=WRMSR
	rdtsc	# iform=RDTSC
	rdmsr	# iform=RDMSR
	rdpmc	# iform=RDPMC
	sysenter	# iform=SYSENTER
	sysexitl	# iform=SYSEXIT
	sysexitq	# iform=SYSEXIT
	getsec	# iform=GETSEC
	fxsave (%rax)	# iform=FXSAVE_MEMmfpxenv
	fxsave64 (%rax)	# iform=FXSAVE64_MEMmfpxenv
	fxrstor 0x10(%rsp)	# iform=FXRSTOR_MEMmfpxenv
	fxrstor64 (%rax)	# iform=FXRSTOR64_MEMmfpxenv
	ldmxcsr (%rax)	# iform=LDMXCSR_MEMd
	stmxcsr -4(%rsp)	# iform=STMXCSR_MEMd
	xsave (%rdi)	# iform=XSAVE_MEMmxsave
	xsave64 (%rdi)	# iform=XSAVE64_MEMmxsave
	xrstor (%rdi)	# iform=XRSTOR_MEMmxsave
	xrstor64 (%rdi)	# iform=XRSTOR64_MEMmxsave
	xsaveopt (%rdi)	# iform=XSAVEOPT_MEMmxsave
	xsaveopt64 (%rdi)	# iform=XSAVEOPT64_MEMmxsave
	ptwritel (%rax)	# iform=PTWRITE_MEMy
	ptwriteq (%rax)	# iform=PTWRITE_MEMy
	ptwrite %eax	# iform=PTWRITE_GPRy
	ptwrite %rax	# iform=PTWRITE_GPRy
	clwb (%rax)	# iform=CLWB_MEMmprefetch
	clrssbsy (%rax)	# iform=CLRSSBSY_MEMu64
	clflush (%rax)	# iform=CLFLUSH_MEMmprefetch
	clflush 0x80(%rdx,%rbx,2)
	clflushopt (%rax)	# iform=CLFLUSHOPT_MEMmprefetch
	rdfsbase %eax	# iform=RDFSBASE_GPRy
	rdfsbase %r8	# iform=RDFSBASE_GPRy
	rdgsbase %rax	# iform=RDGSBASE_GPRy
	wrfsbase %eax	# iform=WRFSBASE_GPRy
	wrgsbase %r15	# iform=WRGSBASE_GPRy
	lfence	# iform=LFENCE
	mfence	# iform=MFENCE
	sfence	# iform=SFENCE
	incsspd %eax	# iform=INCSSPD_GPR32u8
	incsspq %rax	# iform=INCSSPQ_GPR64u8
	cmpxchg8b (%rax)	# iform=CMPXCHG8B_MEMq
	cmpxchg8b 8(%rsp,%rsi,4)
	lock cmpxchg8b (%rax)	# iform=CMPXCHG8B_LOCK_MEMq
	cmpxchg16b (%rax)	# iform=CMPXCHG16B_MEMdq
	lock cmpxchg16b (%rdi)	# iform=CMPXCHG16B_LOCK_MEMdq
	xrstors (%rax)	# iform=XRSTORS_MEMmxsave
	xrstors64 (%rax)	# iform=XRSTORS64_MEMmxsave
	xsavec (%rax)	# iform=XSAVEC_MEMmxsave
	xsavec64 (%rax)	# iform=XSAVEC64_MEMmxsave
	xsaves (%rax)	# iform=XSAVES_MEMmxsave
	xsaves64 (%rax)	# iform=XSAVES64_MEMmxsave
	vmptrld (%rax)	# iform=VMPTRLD_MEMq
	vmclear (%rax)	# iform=VMCLEAR_MEMq
	vmxon (%rax)	# iform=VMXON_MEMq
	vmptrst (%rax)	# iform=VMPTRST_MEMq
	rdrand %ax	# iform=RDRAND_GPRv
	rdrand %eax	# iform=RDRAND_GPRv
	rdrand %rax	# iform=RDRAND_GPRv
	rdrand %r11d
	rdseed %cx	# iform=RDSEED_GPRv
	rdseed %ecx	# iform=RDSEED_GPRv
	rdseed %r13	# iform=RDSEED_GPRv
	rdpid %rax	# fail
	data16 sysretl	# fail
