# Legacy 0F system and group forms in 16-bit mode: 16-bit addressing and the 66 and 67 prefixes.
# sweep-mode: 16
# sweep-chip: ALL
	.code16
	sldt (%bx,%si)	# iform=SLDT_MEMw
	sldt %ax	# iform=SLDT_GPRv
	lldt 2(%bp)	# iform=LLDT_MEMw
	verw %cx	# iform=VERW_GPR16
	lar (%di), %ax	# iform=LAR_GPRv_MEMw
	lar %eax, %ecx	# iform=LAR_GPRv_GPRv
	lsl %bx, %dx	# iform=LSL_GPRv_GPRz
	syscall	# iform=SYSCALL_AMD
	sysret	# iform=SYSRET_AMD
	clts	# iform=CLTS
	mov %cr0, %eax	# iform=MOV_CR_GPR32_CR
	mov %eax, %db7	# iform=MOV_DR_DR_GPR32
	rdtsc	# iform=RDTSC
	sysenter	# iform=SYSENTER
	prefetchnta (%si)	# iform=PREFETCHNTA_MEMmprefetch
	prefetchw 0x10(%bx,%di)	# iform=PREFETCHW_0F0Dr1
	nopw (%bx)	# iform=NOP_MEMv_GPRv_0F1F
	nopl 0x12(%bp,%si)	# iform=NOP_MEMv_GPRv_0F1F
	fxsave (%bx)	# iform=FXSAVE_MEMmfpxenv
	ldmxcsr 4(%si)	# iform=LDMXCSR_MEMd
	xsave (%di)	# iform=XSAVE_MEMmxsave
	clflush (%bx,%si)	# iform=CLFLUSH_MEMmprefetch
	clflush (%eax)	# iform=CLFLUSH_MEMmprefetch
	lfence	# iform=LFENCE
	mfence	# iform=MFENCE
	sfence	# iform=SFENCE
	incsspd %ecx	# iform=INCSSPD_GPR32u8
	cmpxchg8b (%bx)	# iform=CMPXCHG8B_MEMq
	lock cmpxchg8b 8(%bp,%di)	# iform=CMPXCHG8B_LOCK_MEMq
	rdrand %ax	# iform=RDRAND_GPRv
	rdrand %eax	# iform=RDRAND_GPRv
	rdseed %dx	# iform=RDSEED_GPRv
	vmptrld (%bx)	# iform=VMPTRLD_MEMq
	xsavec (%bx)	# iform=XSAVEC_MEMmxsave
	bndmk (%eax), %bnd0	# iform=NOP_GPRv_MEM_0F1B
	getsec	# iform=GETSEC
