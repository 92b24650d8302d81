# Legacy 0F 01 and 0F 1E forms in 32-bit mode: the descriptor-table forms take their 16/32-bit
# templates, MONITOR its template by address size (SWAPGS, which has no template here, the assembler refuses).
# sweep-mode: 32
# sweep-chip: ALL
	sgdt (%eax)	# iform=SGDT_MEMs
	sgdt 0x10(%ebp,%esi,2)
	addr16 sgdt (%bx,%si)	# iform=SGDT_MEMs
	sidt (%ecx)	# iform=SIDT_MEMs
	lgdt 0x1234	# iform=LGDT_MEMs
	lidt (%esp)	# iform=LIDT_MEMs
	smsw (%eax)	# iform=SMSW_MEMw
	lmsw (%eax)	# iform=LMSW_MEMw
	invlpg (%eax)	# iform=INVLPG_MEMb
	rstorssp (%eax)	# iform=RSTORSSP_MEMu64
	monitor	# iform=MONITOR
	monitor %eax,%ecx,%edx	# iform=MONITOR
	addr16 monitor	# iform=MONITOR
	mwait	# iform=MWAIT
	vmrun	# iform=VMRUN_OrAX
	vmrun %eax
	addr16 vmrun	# iform=VMRUN_OrAX
	vmload %eax
	vmsave %eax
	invlpga %eax,%ecx	# iform=INVLPGA_OrAX_ECX
	clzero %eax	# iform=CLZERO_OrAX
	smsw %eax	# iform=SMSW_GPRv
	smsw %ax	# iform=SMSW_GPRv
	lmsw %dx	# iform=LMSW_GPR16
	vmcall	# iform=VMCALL
	xgetbv	# iform=XGETBV
	rdtscp	# iform=RDTSCP
	setssbsy	# iform=SETSSBSY
	saveprevssp	# iform=SAVESSP
	rdpkru	# iform=RDPKRU
	endbr64	# iform=NOP_GPRv_GPRv_0F1E
	endbr32	# iform=NOP_GPRv_GPRv_0F1E
	rdsspd %eax	# iform=NOP_GPRv_GPRv_0F1E
