# Legacy 0F 01 and 0F 1E forms in 16-bit mode (the file assembles as .code16).
# sweep-mode: 16
# sweep-chip: ALL
	.code16
	sgdt (%bx)	# iform=SGDT_MEMs
	sgdt 0x1234(%bp,%di)
	addr32 sgdt (%eax)	# iform=SGDT_MEMs
	sidt (%si)	# iform=SIDT_MEMs
	lgdt (%di)	# iform=LGDT_MEMs
	lidt 0x10(%bx)	# iform=LIDT_MEMs
	smsw (%bx)	# iform=SMSW_MEMw
	lmsw (%bx)	# iform=LMSW_MEMw
	invlpg (%bx)	# iform=INVLPG_MEMb
	rstorssp (%bx)	# iform=RSTORSSP_MEMu64
	monitor	# iform=MONITOR
	addr32 monitor	# iform=MONITOR
	vmrun %ax	# iform=VMRUN_OrAX
	smsw %ax	# iform=SMSW_GPRv
	lmsw %ax	# iform=LMSW_GPR16
	clac	# iform=CLAC
	endbr64	# iform=NOP_GPRv_GPRv_0F1E
