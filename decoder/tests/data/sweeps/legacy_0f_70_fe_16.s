# A sample of the 0F map's SSE/MMX forms in 16-bit mode: 32-bit MOVD and VMREAD without an operand-size
# prefix, 16-bit addressing, DI as the byte-masked stores' base.
# sweep-mode: 16
# sweep-chip: KITE
# sweep-text: intel att
	.code16
.intel_syntax noprefix
	movd eax, mm1  # iform=MOVD_GPR32_MMXd
	movd dword ptr [bx], mm1  # iform=MOVD_MEMd_MMXd
	movd eax, xmm1  # iform=MOVD_GPR32_XMMd
	paddd xmm1, xmmword ptr [bp+si]  # iform=PADDD_XMMdq_MEMdq
	paddd mm1, mm2  # iform=PADDD_MMXq_MMXq
	pshufd xmm1, xmm2, 1  # iform=PSHUFD_XMMdq_XMMdq_IMMb
	pextrw eax, mm1, 1  # iform=PEXTRW_GPR32_MMXq_IMMb
	maskmovq mm1, mm2  # iform=MASKMOVQ_MMXq_MMXq
	maskmovdqu xmm1, xmm2  # iform=MASKMOVDQU_XMMdq_XMMdq
	vmread eax, ebx  # iform=VMREAD_GPR32_GPR32
	vmread dword ptr [bx], eax  # iform=VMREAD_MEMd_GPR32
	lddqu xmm1, [si]  # iform=LDDQU_XMMpd_MEMdq
