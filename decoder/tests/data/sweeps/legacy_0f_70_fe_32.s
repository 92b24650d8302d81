# A sample of the 0F map's SSE/MMX forms of opcodes 70-7F, C2, C4-C6 and D0-FE in 32-bit mode, where
# MOVD and VMREAD/VMWRITE take their 32-bit forms.
# sweep-mode: 32
# sweep-chip: KITE
# sweep-text: intel att
.intel_syntax noprefix
	paddd mm1, mm2  # iform=PADDD_MMXq_MMXq
	paddd xmm1, xmmword ptr [eax+ecx*4]  # iform=PADDD_XMMdq_MEMdq
	pxor xmm7, xmm7  # iform=PXOR_XMMdq_XMMdq
	pcmpeqb mm0, qword ptr [ebp-8]  # iform=PCMPEQB_MMXq_MEMq
	psubq xmm2, xmm3  # iform=PSUBQ_XMMdq_XMMdq
	pmaddwd mm4, mm5  # iform=PMADDWD_MMXq_MMXq
	psrlq mm1, 3  # iform=PSRLQ_MMXq_IMMb
	pslldq xmm1, 8  # iform=PSLLDQ_XMMdq_IMMb
	psraw xmm6, 2  # iform=PSRAW_XMMdq_IMMb
	emms  # iform=EMMS
	pinsrw xmm1, ecx, 2  # iform=PINSRW_XMMdq_GPR32_IMMb
	pextrw edx, mm3, 0  # iform=PEXTRW_GPR32_MMXq_IMMb
	shufps xmm0, xmm1, 0x88  # iform=SHUFPS_XMMps_XMMps_IMMb
	pmovmskb eax, xmm1  # iform=PMOVMSKB_GPR32_XMMdq
	movntq qword ptr [edi], mm2  # iform=MOVNTQ_MEMq_MMXq
	maskmovq mm1, mm2  # iform=MASKMOVQ_MMXq_MMXq
	maskmovdqu xmm1, xmm2  # iform=MASKMOVDQU_XMMdq_XMMdq
	pshufw mm0, mm1, 0xe4  # iform=PSHUFW_MMXq_MMXq_IMMb
	pshuflw xmm0, xmmword ptr [esi], 0xe4  # iform=PSHUFLW_XMMdq_MEMdq_IMMb
	cmpps xmm0, xmm1, 1  # iform=CMPPS_XMMps_XMMps_IMMb
	cmpsd xmm0, qword ptr [ebx], 2  # iform=CMPSD_XMM_XMMsd_MEMsd_IMMb
	haddps xmm0, xmm1  # iform=HADDPS_XMMps_XMMps
	addsubpd xmm0, xmmword ptr [eax]  # iform=ADDSUBPD_XMMpd_MEMpd
	movd eax, mm1  # iform=MOVD_GPR32_MMXd
	movd dword ptr [eax], mm1  # iform=MOVD_MEMd_MMXd
	movd ecx, xmm2  # iform=MOVD_GPR32_XMMd
	movd dword ptr [esp+4], xmm2  # iform=MOVD_MEMd_XMMd
	movq xmm1, qword ptr [eax]  # iform=MOVQ_XMMdq_MEMq_0F7E
	movq qword ptr [eax], xmm1  # iform=MOVQ_MEMq_XMMq_0FD6
	movdqa xmmword ptr [ecx], xmm3  # iform=MOVDQA_MEMdq_XMMdq
	movq2dq xmm1, mm0  # iform=MOVQ2DQ_XMMdq_MMXq
	cvtdq2pd xmm1, xmm2  # iform=CVTDQ2PD_XMMpd_XMMq
	lddqu xmm1, xmmword ptr [eax]  # iform=LDDQU_XMMpd_MEMdq
	vmread eax, ebx  # iform=VMREAD_GPR32_GPR32
	vmread dword ptr [eax], ebx  # iform=VMREAD_MEMd_GPR32
	vmwrite eax, ebx  # iform=VMWRITE_GPR32_GPR32
	vmwrite eax, dword ptr [ebx]  # iform=VMWRITE_GPR32_MEMd
