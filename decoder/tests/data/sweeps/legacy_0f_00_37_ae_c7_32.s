# Legacy 0F system and group forms whose template or length differs outside 64-bit mode.
# sweep-mode: 32
# sweep-chip: ALL
	syscall	# iform=SYSCALL_AMD
	sysret	# iform=SYSRET_AMD
	data16 sysretl	# iform=SYSRET_AMD
	sysenter	# iform=SYSENTER
	sysexit	# iform=SYSEXIT
	mov %cr0, %eax	# iform=MOV_CR_GPR32_CR
	mov %eax, %cr3	# iform=MOV_CR_CR_GPR32
	mov %db6, %edx	# iform=MOV_DR_GPR32_DR
	mov %ebx, %db1	# iform=MOV_DR_DR_GPR32
	sldt %eax	# iform=SLDT_GPRv
	sldt (%eax)	# iform=SLDT_MEMw
	lldt %ax	# iform=LLDT_GPR16
	lar %ax, %cx	# iform=LAR_GPRv_GPRv
	lsl (%ebx), %edx	# iform=LSL_GPRv_MEMw
	cmpxchg8b (%eax)	# iform=CMPXCHG8B_MEMq
	lock cmpxchg8b 4(%esp)	# iform=CMPXCHG8B_LOCK_MEMq
	rdrand %eax	# iform=RDRAND_GPRv
	rdseed %dx	# iform=RDSEED_GPRv
	rdfsbase %eax	# fail
	incsspd %ecx	# iform=INCSSPD_GPR32u8
	ptwrite %eax	# iform=PTWRITE_GPRy
	fxsave (%eax)	# iform=FXSAVE_MEMmfpxenv
	xsave (%ecx)	# iform=XSAVE_MEMmxsave
	lfence	# iform=LFENCE
	clflush (%eax)	# iform=CLFLUSH_MEMmprefetch
	nopw 0(%eax,%eax,1)	# iform=NOP_MEMv_GPRv_0F1F
	prefetchw (%eax)	# iform=PREFETCHW_0F0Dr1
	bndcl (%eax), %bnd0	# iform=NOP_GPRv_MEMv_0F1A
	bndmk (%eax), %bnd0	# iform=NOP_GPRv_MEM_0F1B
	bndldx (%eax,%ecx), %bnd1	# iform=NOP_GPRv_MEMv_0F1A
	bndmov %bnd0, (%eax)	# iform=NOP_GPRv_MEM_0F1B
	vmxon (%eax)	# iform=VMXON_MEMq
	getsec	# iform=GETSEC
