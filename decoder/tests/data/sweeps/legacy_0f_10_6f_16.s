# SSE, SSE2, SSE3, SSE4a and MMX forms of 0F 10-17, 28-2F, 50-5F and 60-6F: every form the GNU
# assembler writes, a sample in 16-bit mode, where the mandatory 66 still selects the form.
# sweep-mode: 16
# sweep-chip: ALL
# sweep-text: intel att
.code16
movups (%bx,%si), %xmm1                       # iform=MOVUPS_XMMps_MEMps
movupd 0x10(%bp), %xmm2                       # iform=MOVUPD_XMMpd_MEMpd
movss %xmm1, %xmm2                            # iform=MOVSS_XMMss_XMMss_0F10
movsd (%di), %xmm3                            # iform=MOVSD_XMM_XMMdq_MEMsd
movsd %xmm3, 0x1234                           # iform=MOVSD_XMM_MEMsd_XMMsd
movhlps %xmm1, %xmm2                          # iform=MOVHLPS_XMMq_XMMq
movlpd (%si), %xmm1                           # iform=MOVLPD_XMMsd_MEMq
movddup %xmm1, %xmm2                          # iform=MOVDDUP_XMMdq_XMMq
unpckhpd %xmm1, %xmm2                         # iform=UNPCKHPD_XMMpd_XMMq
movapd %xmm1, (%bx)                           # iform=MOVAPD_MEMpd_XMMpd
cvtsi2ss %eax, %xmm1                          # iform=CVTSI2SS_XMMss_GPR32d
cvtsi2sdl (%bx), %xmm1                        # iform=CVTSI2SD_XMMsd_MEMd
cvttsd2si %xmm1, %eax                         # iform=CVTTSD2SI_GPR32d_XMMsd
cvtpi2pd %mm1, %xmm2                          # iform=CVTPI2PD_XMMpd_MMXq
movntpd %xmm1, (%bx,%di)                      # iform=MOVNTPD_MEMdq_XMMpd
comisd %xmm1, %xmm2                           # iform=COMISD_XMMsd_XMMsd
movmskpd %xmm1, %eax                          # iform=MOVMSKPD_GPR32_XMMpd
sqrtsd (%bx), %xmm1                           # iform=SQRTSD_XMMsd_MEMsd
addps %xmm1, %xmm2                            # iform=ADDPS_XMMps_XMMps
addpd 0x8(%bp,%si), %xmm2                     # iform=ADDPD_XMMpd_MEMpd
xorpd %xmm1, %xmm1                            # iform=XORPD_XMMpd_XMMpd
cvtps2dq %xmm1, %xmm2                         # iform=CVTPS2DQ_XMMdq_XMMps
punpcklbw %mm1, %mm2                          # iform=PUNPCKLBW_MMXq_MMXd
punpcklbw (%bx), %xmm2                        # iform=PUNPCKLBW_XMMdq_MEMdq
pcmpgtd %xmm3, %xmm3                          # iform=PCMPGTD_XMMdq_XMMdq
punpckhqdq %xmm1, %xmm2                       # iform=PUNPCKHQDQ_XMMdq_XMMq
movd %eax, %mm1                               # iform=MOVD_MMXq_GPR32
movd (%bx), %xmm1                             # iform=MOVD_XMMdq_MEMd
movq (%bx), %mm1                              # iform=MOVQ_MMXq_MEMq_0F6F
movdqa %xmm1, %xmm2                           # iform=MOVDQA_XMMdq_XMMdq_0F6F
movdqu 0x10(%si), %xmm2                       # iform=MOVDQU_XMMdq_MEMdq
addr32 movups (%eax), %xmm1                   # iform=MOVUPS_XMMps_MEMps
