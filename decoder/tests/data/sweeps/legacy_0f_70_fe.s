# The 0F map's SSE/MMX forms of opcodes 70-7F, C2, C4-C6 and D0-FE in 64-bit mode: every form GNU as
# knows, register and memory operands with several addressing forms, REX-extended registers.
# (The AMD EXTRQ and INSERTQ forms are in legacy_0f_78_79_sse4a.s: the chip here lacks them.)
# sweep-mode: 64
# sweep-chip: KITE
# sweep-text: intel att
.intel_syntax noprefix
	pcmpeqb mm1, mm2  # iform=PCMPEQB_MMXq_MMXq
	pcmpeqb mm7, qword ptr [rax]  # iform=PCMPEQB_MMXq_MEMq
	pcmpeqb xmm1, xmm2  # iform=PCMPEQB_XMMdq_XMMdq
	pcmpeqb xmm9, xmm15  # iform=PCMPEQB_XMMdq_XMMdq
	pcmpeqb xmm3, xmmword ptr [rax]  # iform=PCMPEQB_XMMdq_MEMdq
	pcmpeqb xmm12, xmmword ptr [rsp+8]
	pcmpeqw mm1, mm2  # iform=PCMPEQW_MMXq_MMXq
	pcmpeqw mm7, qword ptr [rsp+8]  # iform=PCMPEQW_MMXq_MEMq
	pcmpeqw xmm1, xmm2  # iform=PCMPEQW_XMMdq_XMMdq
	pcmpeqw xmm9, xmm15  # iform=PCMPEQW_XMMdq_XMMdq
	pcmpeqw xmm3, xmmword ptr [rsp+8]  # iform=PCMPEQW_XMMdq_MEMdq
	pcmpeqw xmm12, xmmword ptr [rbp-0x10]
	pcmpeqd mm1, mm2  # iform=PCMPEQD_MMXq_MMXq
	pcmpeqd mm7, qword ptr [rbp-0x10]  # iform=PCMPEQD_MMXq_MEMq
	pcmpeqd xmm1, xmm2  # iform=PCMPEQD_XMMdq_XMMdq
	pcmpeqd xmm9, xmm15  # iform=PCMPEQD_XMMdq_XMMdq
	pcmpeqd xmm3, xmmword ptr [rbp-0x10]  # iform=PCMPEQD_XMMdq_MEMdq
	pcmpeqd xmm12, xmmword ptr [rip+0x100]
	psrlw mm1, mm2  # iform=PSRLW_MMXq_MMXq
	psrlw mm7, qword ptr [rip+0x100]  # iform=PSRLW_MMXq_MEMq
	psrlw xmm1, xmm2  # iform=PSRLW_XMMdq_XMMdq
	psrlw xmm9, xmm15  # iform=PSRLW_XMMdq_XMMdq
	psrlw xmm3, xmmword ptr [rip+0x100]  # iform=PSRLW_XMMdq_MEMdq
	psrlw xmm12, xmmword ptr [r9+r10*4+0x40]
	psrld mm1, mm2  # iform=PSRLD_MMXq_MMXq
	psrld mm7, qword ptr [r9+r10*4+0x40]  # iform=PSRLD_MMXq_MEMq
	psrld xmm1, xmm2  # iform=PSRLD_XMMdq_XMMdq
	psrld xmm9, xmm15  # iform=PSRLD_XMMdq_XMMdq
	psrld xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PSRLD_XMMdq_MEMdq
	psrld xmm12, xmmword ptr [rbx+rcx*8]
	psrlq mm1, mm2  # iform=PSRLQ_MMXq_MMXq
	psrlq mm7, qword ptr [rbx+rcx*8]  # iform=PSRLQ_MMXq_MEMq
	psrlq xmm1, xmm2  # iform=PSRLQ_XMMdq_XMMdq
	psrlq xmm9, xmm15  # iform=PSRLQ_XMMdq_XMMdq
	psrlq xmm3, xmmword ptr [rbx+rcx*8]  # iform=PSRLQ_XMMdq_MEMdq
	psrlq xmm12, xmmword ptr [rax]
	paddq mm1, mm2  # iform=PADDQ_MMXq_MMXq
	paddq mm7, qword ptr [rax]  # iform=PADDQ_MMXq_MEMq
	paddq xmm1, xmm2  # iform=PADDQ_XMMdq_XMMdq
	paddq xmm9, xmm15  # iform=PADDQ_XMMdq_XMMdq
	paddq xmm3, xmmword ptr [rax]  # iform=PADDQ_XMMdq_MEMdq
	paddq xmm12, xmmword ptr [rsp+8]
	pmullw mm1, mm2  # iform=PMULLW_MMXq_MMXq
	pmullw mm7, qword ptr [rsp+8]  # iform=PMULLW_MMXq_MEMq
	pmullw xmm1, xmm2  # iform=PMULLW_XMMdq_XMMdq
	pmullw xmm9, xmm15  # iform=PMULLW_XMMdq_XMMdq
	pmullw xmm3, xmmword ptr [rsp+8]  # iform=PMULLW_XMMdq_MEMdq
	pmullw xmm12, xmmword ptr [rbp-0x10]
	psubusb mm1, mm2  # iform=PSUBUSB_MMXq_MMXq
	psubusb mm7, qword ptr [rbp-0x10]  # iform=PSUBUSB_MMXq_MEMq
	psubusb xmm1, xmm2  # iform=PSUBUSB_XMMdq_XMMdq
	psubusb xmm9, xmm15  # iform=PSUBUSB_XMMdq_XMMdq
	psubusb xmm3, xmmword ptr [rbp-0x10]  # iform=PSUBUSB_XMMdq_MEMdq
	psubusb xmm12, xmmword ptr [rip+0x100]
	psubusw mm1, mm2  # iform=PSUBUSW_MMXq_MMXq
	psubusw mm7, qword ptr [rip+0x100]  # iform=PSUBUSW_MMXq_MEMq
	psubusw xmm1, xmm2  # iform=PSUBUSW_XMMdq_XMMdq
	psubusw xmm9, xmm15  # iform=PSUBUSW_XMMdq_XMMdq
	psubusw xmm3, xmmword ptr [rip+0x100]  # iform=PSUBUSW_XMMdq_MEMdq
	psubusw xmm12, xmmword ptr [r9+r10*4+0x40]
	pminub mm1, mm2  # iform=PMINUB_MMXq_MMXq
	pminub mm7, qword ptr [r9+r10*4+0x40]  # iform=PMINUB_MMXq_MEMq
	pminub xmm1, xmm2  # iform=PMINUB_XMMdq_XMMdq
	pminub xmm9, xmm15  # iform=PMINUB_XMMdq_XMMdq
	pminub xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PMINUB_XMMdq_MEMdq
	pminub xmm12, xmmword ptr [rbx+rcx*8]
	pand mm1, mm2  # iform=PAND_MMXq_MMXq
	pand mm7, qword ptr [rbx+rcx*8]  # iform=PAND_MMXq_MEMq
	pand xmm1, xmm2  # iform=PAND_XMMdq_XMMdq
	pand xmm9, xmm15  # iform=PAND_XMMdq_XMMdq
	pand xmm3, xmmword ptr [rbx+rcx*8]  # iform=PAND_XMMdq_MEMdq
	pand xmm12, xmmword ptr [rax]
	paddusb mm1, mm2  # iform=PADDUSB_MMXq_MMXq
	paddusb mm7, qword ptr [rax]  # iform=PADDUSB_MMXq_MEMq
	paddusb xmm1, xmm2  # iform=PADDUSB_XMMdq_XMMdq
	paddusb xmm9, xmm15  # iform=PADDUSB_XMMdq_XMMdq
	paddusb xmm3, xmmword ptr [rax]  # iform=PADDUSB_XMMdq_MEMdq
	paddusb xmm12, xmmword ptr [rsp+8]
	paddusw mm1, mm2  # iform=PADDUSW_MMXq_MMXq
	paddusw mm7, qword ptr [rsp+8]  # iform=PADDUSW_MMXq_MEMq
	paddusw xmm1, xmm2  # iform=PADDUSW_XMMdq_XMMdq
	paddusw xmm9, xmm15  # iform=PADDUSW_XMMdq_XMMdq
	paddusw xmm3, xmmword ptr [rsp+8]  # iform=PADDUSW_XMMdq_MEMdq
	paddusw xmm12, xmmword ptr [rbp-0x10]
	pmaxub mm1, mm2  # iform=PMAXUB_MMXq_MMXq
	pmaxub mm7, qword ptr [rbp-0x10]  # iform=PMAXUB_MMXq_MEMq
	pmaxub xmm1, xmm2  # iform=PMAXUB_XMMdq_XMMdq
	pmaxub xmm9, xmm15  # iform=PMAXUB_XMMdq_XMMdq
	pmaxub xmm3, xmmword ptr [rbp-0x10]  # iform=PMAXUB_XMMdq_MEMdq
	pmaxub xmm12, xmmword ptr [rip+0x100]
	pandn mm1, mm2  # iform=PANDN_MMXq_MMXq
	pandn mm7, qword ptr [rip+0x100]  # iform=PANDN_MMXq_MEMq
	pandn xmm1, xmm2  # iform=PANDN_XMMdq_XMMdq
	pandn xmm9, xmm15  # iform=PANDN_XMMdq_XMMdq
	pandn xmm3, xmmword ptr [rip+0x100]  # iform=PANDN_XMMdq_MEMdq
	pandn xmm12, xmmword ptr [r9+r10*4+0x40]
	pavgb mm1, mm2  # iform=PAVGB_MMXq_MMXq
	pavgb mm7, qword ptr [r9+r10*4+0x40]  # iform=PAVGB_MMXq_MEMq
	pavgb xmm1, xmm2  # iform=PAVGB_XMMdq_XMMdq
	pavgb xmm9, xmm15  # iform=PAVGB_XMMdq_XMMdq
	pavgb xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PAVGB_XMMdq_MEMdq
	pavgb xmm12, xmmword ptr [rbx+rcx*8]
	psraw mm1, mm2  # iform=PSRAW_MMXq_MMXq
	psraw mm7, qword ptr [rbx+rcx*8]  # iform=PSRAW_MMXq_MEMq
	psraw xmm1, xmm2  # iform=PSRAW_XMMdq_XMMdq
	psraw xmm9, xmm15  # iform=PSRAW_XMMdq_XMMdq
	psraw xmm3, xmmword ptr [rbx+rcx*8]  # iform=PSRAW_XMMdq_MEMdq
	psraw xmm12, xmmword ptr [rax]
	psrad mm1, mm2  # iform=PSRAD_MMXq_MMXq
	psrad mm7, qword ptr [rax]  # iform=PSRAD_MMXq_MEMq
	psrad xmm1, xmm2  # iform=PSRAD_XMMdq_XMMdq
	psrad xmm9, xmm15  # iform=PSRAD_XMMdq_XMMdq
	psrad xmm3, xmmword ptr [rax]  # iform=PSRAD_XMMdq_MEMdq
	psrad xmm12, xmmword ptr [rsp+8]
	pavgw mm1, mm2  # iform=PAVGW_MMXq_MMXq
	pavgw mm7, qword ptr [rsp+8]  # iform=PAVGW_MMXq_MEMq
	pavgw xmm1, xmm2  # iform=PAVGW_XMMdq_XMMdq
	pavgw xmm9, xmm15  # iform=PAVGW_XMMdq_XMMdq
	pavgw xmm3, xmmword ptr [rsp+8]  # iform=PAVGW_XMMdq_MEMdq
	pavgw xmm12, xmmword ptr [rbp-0x10]
	pmulhuw mm1, mm2  # iform=PMULHUW_MMXq_MMXq
	pmulhuw mm7, qword ptr [rbp-0x10]  # iform=PMULHUW_MMXq_MEMq
	pmulhuw xmm1, xmm2  # iform=PMULHUW_XMMdq_XMMdq
	pmulhuw xmm9, xmm15  # iform=PMULHUW_XMMdq_XMMdq
	pmulhuw xmm3, xmmword ptr [rbp-0x10]  # iform=PMULHUW_XMMdq_MEMdq
	pmulhuw xmm12, xmmword ptr [rip+0x100]
	pmulhw mm1, mm2  # iform=PMULHW_MMXq_MMXq
	pmulhw mm7, qword ptr [rip+0x100]  # iform=PMULHW_MMXq_MEMq
	pmulhw xmm1, xmm2  # iform=PMULHW_XMMdq_XMMdq
	pmulhw xmm9, xmm15  # iform=PMULHW_XMMdq_XMMdq
	pmulhw xmm3, xmmword ptr [rip+0x100]  # iform=PMULHW_XMMdq_MEMdq
	pmulhw xmm12, xmmword ptr [r9+r10*4+0x40]
	psubsb mm1, mm2  # iform=PSUBSB_MMXq_MMXq
	psubsb mm7, qword ptr [r9+r10*4+0x40]  # iform=PSUBSB_MMXq_MEMq
	psubsb xmm1, xmm2  # iform=PSUBSB_XMMdq_XMMdq
	psubsb xmm9, xmm15  # iform=PSUBSB_XMMdq_XMMdq
	psubsb xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PSUBSB_XMMdq_MEMdq
	psubsb xmm12, xmmword ptr [rbx+rcx*8]
	psubsw mm1, mm2  # iform=PSUBSW_MMXq_MMXq
	psubsw mm7, qword ptr [rbx+rcx*8]  # iform=PSUBSW_MMXq_MEMq
	psubsw xmm1, xmm2  # iform=PSUBSW_XMMdq_XMMdq
	psubsw xmm9, xmm15  # iform=PSUBSW_XMMdq_XMMdq
	psubsw xmm3, xmmword ptr [rbx+rcx*8]  # iform=PSUBSW_XMMdq_MEMdq
	psubsw xmm12, xmmword ptr [rax]
	pminsw mm1, mm2  # iform=PMINSW_MMXq_MMXq
	pminsw mm7, qword ptr [rax]  # iform=PMINSW_MMXq_MEMq
	pminsw xmm1, xmm2  # iform=PMINSW_XMMdq_XMMdq
	pminsw xmm9, xmm15  # iform=PMINSW_XMMdq_XMMdq
	pminsw xmm3, xmmword ptr [rax]  # iform=PMINSW_XMMdq_MEMdq
	pminsw xmm12, xmmword ptr [rsp+8]
	por mm1, mm2  # iform=POR_MMXq_MMXq
	por mm7, qword ptr [rsp+8]  # iform=POR_MMXq_MEMq
	por xmm1, xmm2  # iform=POR_XMMdq_XMMdq
	por xmm9, xmm15  # iform=POR_XMMdq_XMMdq
	por xmm3, xmmword ptr [rsp+8]  # iform=POR_XMMdq_MEMdq
	por xmm12, xmmword ptr [rbp-0x10]
	paddsb mm1, mm2  # iform=PADDSB_MMXq_MMXq
	paddsb mm7, qword ptr [rbp-0x10]  # iform=PADDSB_MMXq_MEMq
	paddsb xmm1, xmm2  # iform=PADDSB_XMMdq_XMMdq
	paddsb xmm9, xmm15  # iform=PADDSB_XMMdq_XMMdq
	paddsb xmm3, xmmword ptr [rbp-0x10]  # iform=PADDSB_XMMdq_MEMdq
	paddsb xmm12, xmmword ptr [rip+0x100]
	paddsw mm1, mm2  # iform=PADDSW_MMXq_MMXq
	paddsw mm7, qword ptr [rip+0x100]  # iform=PADDSW_MMXq_MEMq
	paddsw xmm1, xmm2  # iform=PADDSW_XMMdq_XMMdq
	paddsw xmm9, xmm15  # iform=PADDSW_XMMdq_XMMdq
	paddsw xmm3, xmmword ptr [rip+0x100]  # iform=PADDSW_XMMdq_MEMdq
	paddsw xmm12, xmmword ptr [r9+r10*4+0x40]
	pmaxsw mm1, mm2  # iform=PMAXSW_MMXq_MMXq
	pmaxsw mm7, qword ptr [r9+r10*4+0x40]  # iform=PMAXSW_MMXq_MEMq
	pmaxsw xmm1, xmm2  # iform=PMAXSW_XMMdq_XMMdq
	pmaxsw xmm9, xmm15  # iform=PMAXSW_XMMdq_XMMdq
	pmaxsw xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PMAXSW_XMMdq_MEMdq
	pmaxsw xmm12, xmmword ptr [rbx+rcx*8]
	pxor mm1, mm2  # iform=PXOR_MMXq_MMXq
	pxor mm7, qword ptr [rbx+rcx*8]  # iform=PXOR_MMXq_MEMq
	pxor xmm1, xmm2  # iform=PXOR_XMMdq_XMMdq
	pxor xmm9, xmm15  # iform=PXOR_XMMdq_XMMdq
	pxor xmm3, xmmword ptr [rbx+rcx*8]  # iform=PXOR_XMMdq_MEMdq
	pxor xmm12, xmmword ptr [rax]
	psllw mm1, mm2  # iform=PSLLW_MMXq_MMXq
	psllw mm7, qword ptr [rax]  # iform=PSLLW_MMXq_MEMq
	psllw xmm1, xmm2  # iform=PSLLW_XMMdq_XMMdq
	psllw xmm9, xmm15  # iform=PSLLW_XMMdq_XMMdq
	psllw xmm3, xmmword ptr [rax]  # iform=PSLLW_XMMdq_MEMdq
	psllw xmm12, xmmword ptr [rsp+8]
	pslld mm1, mm2  # iform=PSLLD_MMXq_MMXq
	pslld mm7, qword ptr [rsp+8]  # iform=PSLLD_MMXq_MEMq
	pslld xmm1, xmm2  # iform=PSLLD_XMMdq_XMMdq
	pslld xmm9, xmm15  # iform=PSLLD_XMMdq_XMMdq
	pslld xmm3, xmmword ptr [rsp+8]  # iform=PSLLD_XMMdq_MEMdq
	pslld xmm12, xmmword ptr [rbp-0x10]
	psllq mm1, mm2  # iform=PSLLQ_MMXq_MMXq
	psllq mm7, qword ptr [rbp-0x10]  # iform=PSLLQ_MMXq_MEMq
	psllq xmm1, xmm2  # iform=PSLLQ_XMMdq_XMMdq
	psllq xmm9, xmm15  # iform=PSLLQ_XMMdq_XMMdq
	psllq xmm3, xmmword ptr [rbp-0x10]  # iform=PSLLQ_XMMdq_MEMdq
	psllq xmm12, xmmword ptr [rip+0x100]
	pmuludq mm1, mm2  # iform=PMULUDQ_MMXq_MMXq
	pmuludq mm7, qword ptr [rip+0x100]  # iform=PMULUDQ_MMXq_MEMq
	pmuludq xmm1, xmm2  # iform=PMULUDQ_XMMdq_XMMdq
	pmuludq xmm9, xmm15  # iform=PMULUDQ_XMMdq_XMMdq
	pmuludq xmm3, xmmword ptr [rip+0x100]  # iform=PMULUDQ_XMMdq_MEMdq
	pmuludq xmm12, xmmword ptr [r9+r10*4+0x40]
	pmaddwd mm1, mm2  # iform=PMADDWD_MMXq_MMXq
	pmaddwd mm7, qword ptr [r9+r10*4+0x40]  # iform=PMADDWD_MMXq_MEMq
	pmaddwd xmm1, xmm2  # iform=PMADDWD_XMMdq_XMMdq
	pmaddwd xmm9, xmm15  # iform=PMADDWD_XMMdq_XMMdq
	pmaddwd xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PMADDWD_XMMdq_MEMdq
	pmaddwd xmm12, xmmword ptr [rbx+rcx*8]
	psadbw mm1, mm2  # iform=PSADBW_MMXq_MMXq
	psadbw mm7, qword ptr [rbx+rcx*8]  # iform=PSADBW_MMXq_MEMq
	psadbw xmm1, xmm2  # iform=PSADBW_XMMdq_XMMdq
	psadbw xmm9, xmm15  # iform=PSADBW_XMMdq_XMMdq
	psadbw xmm3, xmmword ptr [rbx+rcx*8]  # iform=PSADBW_XMMdq_MEMdq
	psadbw xmm12, xmmword ptr [rax]
	psubb mm1, mm2  # iform=PSUBB_MMXq_MMXq
	psubb mm7, qword ptr [rax]  # iform=PSUBB_MMXq_MEMq
	psubb xmm1, xmm2  # iform=PSUBB_XMMdq_XMMdq
	psubb xmm9, xmm15  # iform=PSUBB_XMMdq_XMMdq
	psubb xmm3, xmmword ptr [rax]  # iform=PSUBB_XMMdq_MEMdq
	psubb xmm12, xmmword ptr [rsp+8]
	psubw mm1, mm2  # iform=PSUBW_MMXq_MMXq
	psubw mm7, qword ptr [rsp+8]  # iform=PSUBW_MMXq_MEMq
	psubw xmm1, xmm2  # iform=PSUBW_XMMdq_XMMdq
	psubw xmm9, xmm15  # iform=PSUBW_XMMdq_XMMdq
	psubw xmm3, xmmword ptr [rsp+8]  # iform=PSUBW_XMMdq_MEMdq
	psubw xmm12, xmmword ptr [rbp-0x10]
	psubd mm1, mm2  # iform=PSUBD_MMXq_MMXq
	psubd mm7, qword ptr [rbp-0x10]  # iform=PSUBD_MMXq_MEMq
	psubd xmm1, xmm2  # iform=PSUBD_XMMdq_XMMdq
	psubd xmm9, xmm15  # iform=PSUBD_XMMdq_XMMdq
	psubd xmm3, xmmword ptr [rbp-0x10]  # iform=PSUBD_XMMdq_MEMdq
	psubd xmm12, xmmword ptr [rip+0x100]
	psubq mm1, mm2  # iform=PSUBQ_MMXq_MMXq
	psubq mm7, qword ptr [rip+0x100]  # iform=PSUBQ_MMXq_MEMq
	psubq xmm1, xmm2  # iform=PSUBQ_XMMdq_XMMdq
	psubq xmm9, xmm15  # iform=PSUBQ_XMMdq_XMMdq
	psubq xmm3, xmmword ptr [rip+0x100]  # iform=PSUBQ_XMMdq_MEMdq
	psubq xmm12, xmmword ptr [r9+r10*4+0x40]
	paddb mm1, mm2  # iform=PADDB_MMXq_MMXq
	paddb mm7, qword ptr [r9+r10*4+0x40]  # iform=PADDB_MMXq_MEMq
	paddb xmm1, xmm2  # iform=PADDB_XMMdq_XMMdq
	paddb xmm9, xmm15  # iform=PADDB_XMMdq_XMMdq
	paddb xmm3, xmmword ptr [r9+r10*4+0x40]  # iform=PADDB_XMMdq_MEMdq
	paddb xmm12, xmmword ptr [rbx+rcx*8]
	paddw mm1, mm2  # iform=PADDW_MMXq_MMXq
	paddw mm7, qword ptr [rbx+rcx*8]  # iform=PADDW_MMXq_MEMq
	paddw xmm1, xmm2  # iform=PADDW_XMMdq_XMMdq
	paddw xmm9, xmm15  # iform=PADDW_XMMdq_XMMdq
	paddw xmm3, xmmword ptr [rbx+rcx*8]  # iform=PADDW_XMMdq_MEMdq
	paddw xmm12, xmmword ptr [rax]
	paddd mm1, mm2  # iform=PADDD_MMXq_MMXq
	paddd mm7, qword ptr [rax]  # iform=PADDD_MMXq_MEMq
	paddd xmm1, xmm2  # iform=PADDD_XMMdq_XMMdq
	paddd xmm9, xmm15  # iform=PADDD_XMMdq_XMMdq
	paddd xmm3, xmmword ptr [rax]  # iform=PADDD_XMMdq_MEMdq
	paddd xmm12, xmmword ptr [rsp+8]
	psrlw mm3, 5  # iform=PSRLW_MMXq_IMMb
	psrlw xmm3, 7  # iform=PSRLW_XMMdq_IMMb
	psrlw xmm11, 0x1f
	psraw mm3, 5  # iform=PSRAW_MMXq_IMMb
	psraw xmm3, 7  # iform=PSRAW_XMMdq_IMMb
	psraw xmm11, 0x1f
	psllw mm3, 5  # iform=PSLLW_MMXq_IMMb
	psllw xmm3, 7  # iform=PSLLW_XMMdq_IMMb
	psllw xmm11, 0x1f
	psrld mm3, 5  # iform=PSRLD_MMXq_IMMb
	psrld xmm3, 7  # iform=PSRLD_XMMdq_IMMb
	psrld xmm11, 0x1f
	psrad mm3, 5  # iform=PSRAD_MMXq_IMMb
	psrad xmm3, 7  # iform=PSRAD_XMMdq_IMMb
	psrad xmm11, 0x1f
	pslld mm3, 5  # iform=PSLLD_MMXq_IMMb
	pslld xmm3, 7  # iform=PSLLD_XMMdq_IMMb
	pslld xmm11, 0x1f
	psrlq mm3, 5  # iform=PSRLQ_MMXq_IMMb
	psrlq xmm3, 7  # iform=PSRLQ_XMMdq_IMMb
	psrlq xmm11, 0x1f
	psllq mm3, 5  # iform=PSLLQ_MMXq_IMMb
	psllq xmm3, 7  # iform=PSLLQ_XMMdq_IMMb
	psllq xmm11, 0x1f
	psrldq xmm2, 4  # iform=PSRLDQ_XMMdq_IMMb
	psrldq xmm14, 15
	pslldq xmm2, 4  # iform=PSLLDQ_XMMdq_IMMb
	pslldq xmm8, 1
	emms  # iform=EMMS
	pinsrw mm1, eax, 3  # iform=PINSRW_MMXq_GPR32_IMMb
	pinsrw mm1, word ptr [rax], 3  # iform=PINSRW_MMXq_MEMw_IMMb
	pinsrw xmm1, r10d, 7  # iform=PINSRW_XMMdq_GPR32_IMMb
	pinsrw xmm13, word ptr [rsp+4], 1  # iform=PINSRW_XMMdq_MEMw_IMMb
	pextrw eax, mm2, 1  # iform=PEXTRW_GPR32_MMXq_IMMb
	pextrw r11d, xmm9, 6  # iform=PEXTRW_GPR32_XMMdq_IMMb
	shufps xmm1, xmm2, 0x1b  # iform=SHUFPS_XMMps_XMMps_IMMb
	shufps xmm1, xmmword ptr [rdi], 0x44  # iform=SHUFPS_XMMps_MEMps_IMMb
	shufpd xmm10, xmm2, 1  # iform=SHUFPD_XMMpd_XMMpd_IMMb
	shufpd xmm1, xmmword ptr [rip+0x20], 2  # iform=SHUFPD_XMMpd_MEMpd_IMMb
	pmovmskb eax, mm3  # iform=PMOVMSKB_GPR32_MMXq
	pmovmskb r9d, xmm10  # iform=PMOVMSKB_GPR32_XMMdq
	movntq qword ptr [rax], mm1  # iform=MOVNTQ_MEMq_MMXq
	movntdq xmmword ptr [r8+rax*2], xmm11  # iform=MOVNTDQ_MEMdq_XMMdq
	maskmovq mm1, mm2  # iform=MASKMOVQ_MMXq_MMXq
	maskmovdqu xmm1, xmm9  # iform=MASKMOVDQU_XMMdq_XMMdq
	pshufw mm1, mm2, 0x1b  # iform=PSHUFW_MMXq_MMXq_IMMb
	pshufw mm1, qword ptr [rbx], 0  # iform=PSHUFW_MMXq_MEMq_IMMb
	pshufd xmm1, xmm2, 0x1b  # iform=PSHUFD_XMMdq_XMMdq_IMMb
	pshufd xmm15, xmmword ptr [rbx+8], 0x4e  # iform=PSHUFD_XMMdq_MEMdq_IMMb
	pshufhw xmm1, xmm2, 0x1b  # iform=PSHUFHW_XMMdq_XMMdq_IMMb
	pshufhw xmm1, xmmword ptr [rbx], 3  # iform=PSHUFHW_XMMdq_MEMdq_IMMb
	pshuflw xmm1, xmm12, 0x1b  # iform=PSHUFLW_XMMdq_XMMdq_IMMb
	pshuflw xmm1, xmmword ptr [rbx], 3  # iform=PSHUFLW_XMMdq_MEMdq_IMMb
	cmpps xmm1, xmm2, 0  # iform=CMPPS_XMMps_XMMps_IMMb
	cmpps xmm1, xmmword ptr [rax+4], 5  # iform=CMPPS_XMMps_MEMps_IMMb
	cmpltps xmm9, xmm2
	cmpunordps xmm1, xmmword ptr [rsp]
	cmppd xmm1, xmm2, 0  # iform=CMPPD_XMMpd_XMMpd_IMMb
	cmppd xmm1, xmmword ptr [rax+4], 5  # iform=CMPPD_XMMpd_MEMpd_IMMb
	cmpltpd xmm9, xmm2
	cmpunordpd xmm1, xmmword ptr [rsp]
	cmpss xmm1, xmm2, 0  # iform=CMPSS_XMMss_XMMss_IMMb
	cmpss xmm1, dword ptr [rax+4], 5  # iform=CMPSS_XMMss_MEMss_IMMb
	cmpltss xmm9, xmm2
	cmpunordss xmm1, dword ptr [rsp]
	cmpsd xmm1, xmm2, 0  # iform=CMPSD_XMM_XMMsd_XMMsd_IMMb
	cmpsd xmm1, qword ptr [rax+4], 5  # iform=CMPSD_XMM_XMMsd_MEMsd_IMMb
	cmpltsd xmm9, xmm2
	cmpunordsd xmm1, qword ptr [rsp]
	haddpd xmm1, xmm2  # iform=HADDPD_XMMpd_XMMpd
	haddpd xmm1, xmmword ptr [rax]  # iform=HADDPD_XMMpd_MEMpd
	hsubpd xmm1, xmm2  # iform=HSUBPD_XMMpd_XMMpd
	hsubpd xmm1, xmmword ptr [rax]  # iform=HSUBPD_XMMpd_MEMpd
	addsubpd xmm1, xmm2  # iform=ADDSUBPD_XMMpd_XMMpd
	addsubpd xmm1, xmmword ptr [rax]  # iform=ADDSUBPD_XMMpd_MEMpd
	haddps xmm1, xmm10  # iform=HADDPS_XMMps_XMMps
	haddps xmm11, xmmword ptr [rax+rbx]  # iform=HADDPS_XMMps_MEMps
	hsubps xmm1, xmm10  # iform=HSUBPS_XMMps_XMMps
	hsubps xmm11, xmmword ptr [rax+rbx]  # iform=HSUBPS_XMMps_MEMps
	addsubps xmm1, xmm10  # iform=ADDSUBPS_XMMps_XMMps
	addsubps xmm11, xmmword ptr [rax+rbx]  # iform=ADDSUBPS_XMMps_MEMps
	movd eax, mm1  # iform=MOVD_GPR32_MMXd
	movd dword ptr [rax], mm1  # iform=MOVD_MEMd_MMXd
	movq rax, mm1  # iform=MOVQ_GPR64_MMXq
	movd eax, xmm1  # iform=MOVD_GPR32_XMMd
	movd r12d, xmm13
	movd dword ptr [rsp+4], xmm2  # iform=MOVD_MEMd_XMMd
	movq rax, xmm1  # iform=MOVQ_GPR64_XMMq
	movq r15, xmm8
	movq xmm1, xmm2  # iform=MOVQ_XMMdq_XMMq_0F7E
	movq xmm1, qword ptr [rax]  # iform=MOVQ_XMMdq_MEMq_0F7E
	movq qword ptr [rax], mm3  # iform=MOVQ_MEMq_MMXq_0F7F
	movdqa xmmword ptr [rax], xmm1  # iform=MOVDQA_MEMdq_XMMdq
	movdqu xmmword ptr [rax], xmm1  # iform=MOVDQU_MEMdq_XMMdq
	movq qword ptr [rax], xmm1  # iform=MOVQ_MEMq_XMMq_0FD6
	movq2dq xmm1, mm2  # iform=MOVQ2DQ_XMMdq_MMXq
	movdq2q mm1, xmm2  # iform=MOVDQ2Q_MMXq_XMMq
	movdq2q mm7, xmm15
	cvttpd2dq xmm1, xmm2  # iform=CVTTPD2DQ_XMMdq_XMMpd
	cvttpd2dq xmm1, xmmword ptr [rax]  # iform=CVTTPD2DQ_XMMdq_MEMpd
	cvtdq2pd xmm1, xmm2  # iform=CVTDQ2PD_XMMpd_XMMq
	cvtdq2pd xmm1, qword ptr [rax]  # iform=CVTDQ2PD_XMMpd_MEMq
	cvtpd2dq xmm1, xmm2  # iform=CVTPD2DQ_XMMdq_XMMpd
	cvtpd2dq xmm1, xmmword ptr [rax]  # iform=CVTPD2DQ_XMMdq_MEMpd
	lddqu xmm1, xmmword ptr [rax]  # iform=LDDQU_XMMpd_MEMdq
	lddqu xmm14, xmmword ptr [r13+0x7f]
	vmread rax, rbx  # iform=VMREAD_GPR64_GPR64
	vmread qword ptr [rax], rbx  # iform=VMREAD_MEMq_GPR64
	vmwrite rax, rbx  # iform=VMWRITE_GPR64_GPR64
	vmwrite rax, qword ptr [rbx]  # iform=VMWRITE_GPR64_MEMq
	rex.w paddb mm1, mm2  # iform=PADDB_MMXq_MMXq
	rex.w paddd xmm1, xmm2  # iform=PADDD_XMMdq_XMMdq
	rex.w psrlq mm1, 3  # iform=PSRLQ_MMXq_IMMb
	rex.w emms  # iform=EMMS
	rex.w cmpps xmm1, xmm2, 3  # iform=CMPPS_XMMps_XMMps_IMMb
	rex.w pshufd xmm1, xmm2, 1  # iform=PSHUFD_XMMdq_XMMdq_IMMb
	rex.w movdqa xmmword ptr [rax], xmm1  # iform=MOVDQA_MEMdq_XMMdq
	rex.w lddqu xmm1, xmmword ptr [rax]  # iform=LDDQU_XMMpd_MEMdq
	rex.w movq2dq xmm1, mm2  # iform=MOVQ2DQ_XMMdq_MMXq
	rex.w movq xmm1, xmm2  # iform=MOVQ_XMMdq_XMMq_0F7E
	pextrw rax, xmm1, 1  # iform=PEXTRW_GPR32_XMMdq_IMMb
	pmovmskb rax, mm1  # iform=PMOVMSKB_GPR32_MMXq
	fs maskmovq mm1, mm2  # iform=MASKMOVQ_MMXq_MMXq
	addr32 maskmovdqu xmm1, xmm2  # iform=MASKMOVDQU_XMMdq_XMMdq
	addr32 paddd xmm1, xmmword ptr [eax+ebx*2]  # iform=PADDD_XMMdq_MEMdq
	paddw mm2, qword ptr gs:[rax]  # iform=PADDW_MMXq_MEMq
	movd dword ptr [eax], mm1  # iform=MOVD_MEMd_MMXd
	movd dword ptr [0x1000], xmm3  # iform=MOVD_MEMd_XMMd
