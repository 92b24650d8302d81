# Legacy 0F 01 and 0F 1E forms the GNU assembler knows, in 64-bit mode: memory forms with several
# addressing forms and prefixes, every register form, and the encodings the tables leave without a
# template (newer system instructions of 0F 01), which must fail. The 0F 1E control-flow-enforcement
# encodings decode as the hint NOPs that stand in for them while `cet` is 0.
# sweep-mode: 64
# sweep-chip: ALL
	sgdt (%rax)	# iform=SGDT_MEMs64
	sgdt 0x10(%rbp)
	sgdt 0x12345678(%rax,%rbx,4)
	sgdt 0x20(%rip)
	addr32 sgdt (%eax)	# iform=SGDT_MEMs64
	data16 sgdt (%rax)	# iform=SGDT_MEMs64
	sidt (%rax)	# iform=SIDT_MEMs64
	sidt -8(%rsp)
	sidt (%r12,%r13,2)
	lgdt (%rax)	# iform=LGDT_MEMs64
	lgdt 0x40(%r9)
	lgdt (%rip)
	lidt (%rax)	# iform=LIDT_MEMs64
	lidt 0x7f(%rcx,%rdx,8)
	addr32 lidt (%ebx)
	smsw (%rax)	# iform=SMSW_MEMw
	smsw 0x100(%rsp)
	lmsw (%rax)	# iform=LMSW_MEMw
	lmsw 0x11(%r15)
	invlpg (%rax)	# iform=INVLPG_MEMb
	invlpg 0x12(%rax,%rcx,1)
	invlpg 0x30(%rip)
	rstorssp (%rax)	# iform=RSTORSSP_MEMu64
	rstorssp 0x40(%rsp)
	rstorssp -0x1000(%r8,%r9,8)
	vmcall	# iform=VMCALL
	vmlaunch	# iform=VMLAUNCH
	vmresume	# iform=VMRESUME
	vmxoff	# iform=VMXOFF
	monitor	# iform=MONITOR
	monitor %rax,%ecx,%edx	# iform=MONITOR
	addr32 monitor	# iform=MONITOR
	mwait	# iform=MWAIT
	mwait %eax,%ecx
	clac	# iform=CLAC
	stac	# iform=STAC
	encls	# iform=ENCLS
	xgetbv	# iform=XGETBV
	xsetbv	# iform=XSETBV
	vmfunc	# iform=VMFUNC
	xend	# iform=XEND
	xtest	# iform=XTEST
	enclu	# iform=ENCLU
	vmrun	# iform=VMRUN_OrAX
	vmrun %rax
	addr32 vmrun	# iform=VMRUN_OrAX
	vmmcall	# iform=VMMCALL
	vmload	# iform=VMLOAD_OrAX
	vmload %rax
	vmsave	# iform=VMSAVE
	vmsave %rax
	stgi	# iform=STGI
	clgi	# iform=CLGI
	skinit	# iform=SKINIT_EAX
	skinit %eax
	invlpga	# iform=INVLPGA_OrAX_ECX
	invlpga %rax,%ecx
	smsw %eax	# iform=SMSW_GPRv
	smsw %rax	# iform=SMSW_GPRv
	smsw %ax	# iform=SMSW_GPRv
	smsw %r13d	# iform=SMSW_GPRv
	lmsw %ax	# iform=LMSW_GPR16
	lmsw %r10w	# iform=LMSW_GPR16
	setssbsy	# iform=SETSSBSY
	saveprevssp	# iform=SAVESSP
	rdpkru	# iform=RDPKRU
	wrpkru	# iform=WRPKRU
	swapgs	# iform=SWAPGS
	rdtscp	# iform=RDTSCP
	clzero	# iform=CLZERO_OrAX
	clzero %rax
	addr32 clzero	# iform=CLZERO_OrAX
	vmgexit	# iform=VMMCALL
	enclv	# fail
	pconfig	# fail
	wrmsrns	# fail
	rdmsrlist	# fail
	wrmsrlist	# fail
	tdcall	# fail
	seamcall	# fail
	seamret	# fail
	seamops	# fail
	serialize	# fail
	xsusldtrk	# fail
	xresldtrk	# fail
	uiret	# fail
	testui	# fail
	clui	# fail
	stui	# fail
	monitorx	# fail
	mwaitx	# fail
	mcommit	# fail
	rdpru	# fail
	rmpquery	# fail
	invlpgb	# fail
	tlbsync	# fail
	rmpupdate	# fail
	rmpadjust	# fail
	pvalidate	# fail
	psmash	# fail
	endbr64	# iform=NOP_GPRv_GPRv_0F1E
	endbr32	# iform=NOP_GPRv_GPRv_0F1E
	rdsspd %eax	# iform=NOP_GPRv_GPRv_0F1E
	rdsspd %r9d	# iform=NOP_GPRv_GPRv_0F1E
	rdsspq %rax	# iform=NOP_GPRv_GPRv_0F1E
	rdsspq %r11	# iform=NOP_GPRv_GPRv_0F1E
	data16 endbr64	# iform=NOP_GPRv_GPRv_0F1E
	data16 rdsspd %ecx	# iform=NOP_GPRv_GPRv_0F1E
