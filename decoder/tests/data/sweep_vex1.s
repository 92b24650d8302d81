# Every VEX 0F-map form the GNU assembler writes, register and memory forms, 128 and 256 bits,
# with high registers and several addressing forms, in 64-bit mode. Lines marked fail are forms
# whose finder is not written yet.
# sweep-mode: 64
# sweep-chip: ALL
.intel_syntax noprefix
	vmovups xmm1, XMMWORD PTR [rax]                              # iform=VMOVUPS_XMMdq_MEMdq
	vmovups xmm4, XMMWORD PTR [rsp+0x8]                          # iform=VMOVUPS_XMMdq_MEMdq
	{load} vmovups xmm7, xmm9                                    # iform=VMOVUPS_XMMdq_XMMdq_10
	{vex3} {load} vmovups xmm7, xmm9                            # iform=VMOVUPS_XMMdq_XMMdq_10
	vmovups ymm10, YMMWORD PTR [rip+0x100]                       # iform=VMOVUPS_YMMqq_MEMqq
	vmovups ymm13, YMMWORD PTR [r12+r13*4+0x12345678]            # iform=VMOVUPS_YMMqq_MEMqq
	{load} vmovups ymm0, ymm14                                   # iform=VMOVUPS_YMMqq_YMMqq_10
	{vex3} {load} vmovups ymm0, ymm14                           # iform=VMOVUPS_YMMqq_YMMqq_10
	vmovupd xmm3, XMMWORD PTR [r15]                              # iform=VMOVUPD_XMMdq_MEMdq
	vmovupd xmm6, XMMWORD PTR [r9*2+0x40]                        # iform=VMOVUPD_XMMdq_MEMdq
	{load} vmovupd xmm9, xmm3                                    # iform=VMOVUPD_XMMdq_XMMdq_10
	{vex3} {load} vmovupd xmm9, xmm3                            # iform=VMOVUPD_XMMdq_XMMdq_10
	vmovupd ymm12, YMMWORD PTR [rsi+0x7f]                        # iform=VMOVUPD_YMMqq_MEMqq
	vmovupd ymm15, YMMWORD PTR [rax]                             # iform=VMOVUPD_YMMqq_MEMqq
	{load} vmovupd ymm2, ymm8                                    # iform=VMOVUPD_YMMqq_YMMqq_10
	{vex3} {load} vmovupd ymm2, ymm8                            # iform=VMOVUPD_YMMqq_YMMqq_10
	vmovsd xmm5, QWORD PTR [rbp-0x10]                            # iform=VMOVSD_XMMdq_MEMq
	vmovsd xmm8, QWORD PTR [rip+0x100]                           # iform=VMOVSD_XMMdq_MEMq
	{load} vmovsd xmm11, xmm12, xmm13                            # iform=VMOVSD_XMMdq_XMMdq_XMMq_10
	{vex3} {load} vmovsd xmm11, xmm12, xmm13                    # iform=VMOVSD_XMMdq_XMMdq_XMMq_10
	vmovss xmm14, DWORD PTR [rbx+rcx*8]                          # iform=VMOVSS_XMMdq_MEMd
	vmovss xmm1, DWORD PTR [r15]                                 # iform=VMOVSS_XMMdq_MEMd
	{load} vmovss xmm4, xmm11, xmm2                              # iform=VMOVSS_XMMdq_XMMdq_XMMd_10
	{vex3} {load} vmovss xmm4, xmm11, xmm2                      # iform=VMOVSS_XMMdq_XMMdq_XMMd_10
	vmovups XMMWORD PTR [r8+r11*1-0x80], xmm7                    # iform=VMOVUPS_MEMdq_XMMdq
	vmovups XMMWORD PTR [rsi+0x7f], xmm10                        # iform=VMOVUPS_MEMdq_XMMdq
	{store} vmovups xmm7, xmm13                                  # iform=VMOVUPS_XMMdq_XMMdq_11
	{vex3} {store} vmovups xmm7, xmm13                          # iform=VMOVUPS_XMMdq_XMMdq_11
	vmovups YMMWORD PTR [rsp+0x8], ymm0                          # iform=VMOVUPS_MEMqq_YMMqq
	vmovups YMMWORD PTR [rbp-0x10], ymm3                         # iform=VMOVUPS_MEMqq_YMMqq
	{store} vmovups ymm12, ymm6                                  # iform=VMOVUPS_YMMqq_YMMqq_11
	{vex3} {store} vmovups ymm12, ymm6                          # iform=VMOVUPS_YMMqq_YMMqq_11
	vmovupd XMMWORD PTR [r12+r13*4+0x12345678], xmm9             # iform=VMOVUPD_MEMdq_XMMdq
	vmovupd XMMWORD PTR [rbx+rcx*8], xmm12                       # iform=VMOVUPD_MEMdq_XMMdq
	{store} vmovupd xmm1, xmm15                                  # iform=VMOVUPD_XMMdq_XMMdq_11
	{vex3} {store} vmovupd xmm1, xmm15                          # iform=VMOVUPD_XMMdq_XMMdq_11
	vmovupd YMMWORD PTR [r9*2+0x40], ymm2                        # iform=VMOVUPD_MEMqq_YMMqq
	vmovupd YMMWORD PTR [r8+r11*1-0x80], ymm5                    # iform=VMOVUPD_MEMqq_YMMqq
	{store} vmovupd ymm6, ymm8                                   # iform=VMOVUPD_YMMqq_YMMqq_11
	{vex3} {store} vmovupd ymm6, ymm8                           # iform=VMOVUPD_YMMqq_YMMqq_11
	vmovsd QWORD PTR [rax], xmm11                                # iform=VMOVSD_MEMq_XMMq
	vmovsd QWORD PTR [rsp+0x8], xmm14                            # iform=VMOVSD_MEMq_XMMq
	{store} vmovsd xmm11, xmm6, xmm1                             # iform=VMOVSD_XMMdq_XMMdq_XMMq_11
	{vex3} {store} vmovsd xmm11, xmm6, xmm1                     # iform=VMOVSD_XMMdq_XMMdq_XMMq_11
	vmovss DWORD PTR [rip+0x100], xmm4                           # iform=VMOVSS_MEMd_XMMd
	vmovss DWORD PTR [r12+r13*4+0x12345678], xmm7                # iform=VMOVSS_MEMd_XMMd
	{store} vmovss xmm0, xmm5, xmm10                             # iform=VMOVSS_XMMdq_XMMdq_XMMd_11
	{vex3} {store} vmovss xmm0, xmm5, xmm10                     # iform=VMOVSS_XMMdq_XMMdq_XMMd_11
	vmovddup xmm13, QWORD PTR [r15]                              # fail
	vmovddup xmm0, QWORD PTR [r9*2+0x40]                         # fail
	vmovddup xmm3, xmm5                                          # fail
	vmovddup ymm6, YMMWORD PTR [rsi+0x7f]                        # fail
	vmovddup ymm9, YMMWORD PTR [rax]                             # fail
	vmovddup ymm12, ymm10                                        # fail
	vmovsldup xmm15, XMMWORD PTR [rbp-0x10]                      # fail
	vmovsldup xmm2, XMMWORD PTR [rip+0x100]                      # fail
	vmovsldup xmm5, xmm15                                        # fail
	vmovsldup ymm8, YMMWORD PTR [rbx+rcx*8]                      # fail
	vmovsldup ymm11, YMMWORD PTR [r15]                           # fail
	vmovsldup ymm14, ymm4                                        # fail
	vmovlps xmm1, xmm6, QWORD PTR [r8+r11*1-0x80]                # fail
	vmovlps xmm4, xmm11, QWORD PTR [rsi+0x7f]                    # fail
	vmovhlps xmm7, xmm0, xmm9                                    # fail
	vmovlpd xmm10, xmm5, QWORD PTR [rsp+0x8]                     # fail
	vmovlpd xmm13, xmm10, QWORD PTR [rbp-0x10]                   # fail
	vmovlps QWORD PTR [rip+0x100], xmm0                          # iform=VMOVLPS_MEMq_XMMq
	{vex3} vmovlps QWORD PTR [rip+0x100], xmm0                  # iform=VMOVLPS_MEMq_XMMq
	vmovlps QWORD PTR [r12+r13*4+0x12345678], xmm3               # iform=VMOVLPS_MEMq_XMMq
	vmovlpd QWORD PTR [rbx+rcx*8], xmm6                          # iform=VMOVLPD_MEMq_XMMq
	vmovlpd QWORD PTR [r15], xmm9                                # iform=VMOVLPD_MEMq_XMMq
	vunpcklps xmm12, xmm3, XMMWORD PTR [r9*2+0x40]               # fail
	vunpcklps xmm15, xmm8, XMMWORD PTR [r8+r11*1-0x80]           # fail
	vunpcklps xmm2, xmm13, xmm8                                  # fail
	vunpcklps ymm5, ymm2, YMMWORD PTR [rax]                      # fail
	vunpcklps ymm8, ymm7, YMMWORD PTR [rsp+0x8]                  # fail
	vunpcklps ymm11, ymm12, ymm13                                # fail
	vunpcklpd xmm14, xmm1, XMMWORD PTR [rip+0x100]               # fail
	vunpcklpd xmm1, xmm6, XMMWORD PTR [r12+r13*4+0x12345678]     # fail
	vunpcklpd xmm4, xmm11, xmm2                                  # fail
	vunpcklpd ymm7, ymm0, YMMWORD PTR [r15]                      # fail
	vunpcklpd ymm10, ymm5, YMMWORD PTR [r9*2+0x40]               # fail
	vunpcklpd ymm13, ymm10, ymm7                                 # fail
	vunpckhps xmm0, xmm15, XMMWORD PTR [rsi+0x7f]                # fail
	vunpckhps xmm3, xmm4, XMMWORD PTR [rax]                      # fail
	vunpckhps xmm6, xmm9, xmm12                                  # fail
	vunpckhps ymm9, ymm14, YMMWORD PTR [rbp-0x10]                # fail
	vunpckhps ymm12, ymm3, YMMWORD PTR [rip+0x100]               # fail
	vunpckhps ymm15, ymm8, ymm1                                  # fail
	vunpckhpd xmm2, xmm13, XMMWORD PTR [rbx+rcx*8]               # fail
	vunpckhpd xmm5, xmm2, XMMWORD PTR [r15]                      # fail
	vunpckhpd xmm8, xmm7, xmm6                                   # fail
	vunpckhpd ymm11, ymm12, YMMWORD PTR [r8+r11*1-0x80]          # fail
	vunpckhpd ymm14, ymm1, YMMWORD PTR [rsi+0x7f]                # fail
	vunpckhpd ymm1, ymm6, ymm11                                  # fail
	vmovshdup xmm4, XMMWORD PTR [rsp+0x8]                        # fail
	vmovshdup xmm7, XMMWORD PTR [rbp-0x10]                       # fail
	vmovshdup xmm10, xmm0                                        # fail
	vmovshdup ymm13, YMMWORD PTR [r12+r13*4+0x12345678]          # fail
	vmovshdup ymm0, YMMWORD PTR [rbx+rcx*8]                      # fail
	vmovshdup ymm3, ymm5                                         # fail
	vmovhps xmm6, xmm9, QWORD PTR [r9*2+0x40]                    # fail
	vmovhps xmm9, xmm14, QWORD PTR [r8+r11*1-0x80]               # fail
	vmovlhps xmm12, xmm3, xmm10                                  # fail
	vmovhpd xmm15, xmm8, QWORD PTR [rax]                         # fail
	vmovhpd xmm2, xmm13, QWORD PTR [rsp+0x8]                     # fail
	vmovhps QWORD PTR [rbp-0x10], xmm5                           # fail
	vmovhps QWORD PTR [rip+0x100], xmm8                          # fail
	vmovhpd QWORD PTR [r12+r13*4+0x12345678], xmm11              # fail
	vmovhpd QWORD PTR [rbx+rcx*8], xmm14                         # fail
	vmovaps xmm1, XMMWORD PTR [r15]                              # iform=VMOVAPS_XMMdq_MEMdq
	vmovaps xmm4, XMMWORD PTR [r9*2+0x40]                        # iform=VMOVAPS_XMMdq_MEMdq
	{load} vmovaps xmm7, xmm9                                    # iform=VMOVAPS_XMMdq_XMMdq_28
	{vex3} {load} vmovaps xmm7, xmm9                            # iform=VMOVAPS_XMMdq_XMMdq_28
	vmovaps ymm10, YMMWORD PTR [rsi+0x7f]                        # iform=VMOVAPS_YMMqq_MEMqq
	vmovaps ymm13, YMMWORD PTR [rax]                             # iform=VMOVAPS_YMMqq_MEMqq
	{load} vmovaps ymm0, ymm14                                   # iform=VMOVAPS_YMMqq_YMMqq_28
	{vex3} {load} vmovaps ymm0, ymm14                           # iform=VMOVAPS_YMMqq_YMMqq_28
	vmovapd xmm3, XMMWORD PTR [rbp-0x10]                         # iform=VMOVAPD_XMMdq_MEMdq
	vmovapd xmm6, XMMWORD PTR [rip+0x100]                        # iform=VMOVAPD_XMMdq_MEMdq
	{load} vmovapd xmm9, xmm3                                    # iform=VMOVAPD_XMMdq_XMMdq_28
	{vex3} {load} vmovapd xmm9, xmm3                            # iform=VMOVAPD_XMMdq_XMMdq_28
	vmovapd ymm12, YMMWORD PTR [rbx+rcx*8]                       # iform=VMOVAPD_YMMqq_MEMqq
	vmovapd ymm15, YMMWORD PTR [r15]                             # iform=VMOVAPD_YMMqq_MEMqq
	{load} vmovapd ymm2, ymm8                                    # iform=VMOVAPD_YMMqq_YMMqq_28
	{vex3} {load} vmovapd ymm2, ymm8                            # iform=VMOVAPD_YMMqq_YMMqq_28
	vmovaps XMMWORD PTR [r8+r11*1-0x80], xmm5                    # iform=VMOVAPS_MEMdq_XMMdq
	vmovaps XMMWORD PTR [rsi+0x7f], xmm8                         # iform=VMOVAPS_MEMdq_XMMdq
	{store} vmovaps xmm13, xmm11                                 # iform=VMOVAPS_XMMdq_XMMdq_29
	{vex3} {store} vmovaps xmm13, xmm11                         # iform=VMOVAPS_XMMdq_XMMdq_29
	vmovaps YMMWORD PTR [rsp+0x8], ymm14                         # iform=VMOVAPS_MEMqq_YMMqq
	vmovaps YMMWORD PTR [rbp-0x10], ymm1                         # iform=VMOVAPS_MEMqq_YMMqq
	{store} vmovaps ymm2, ymm4                                   # iform=VMOVAPS_YMMqq_YMMqq_29
	{vex3} {store} vmovaps ymm2, ymm4                           # iform=VMOVAPS_YMMqq_YMMqq_29
	vmovapd XMMWORD PTR [r12+r13*4+0x12345678], xmm7             # iform=VMOVAPD_MEMdq_XMMdq
	vmovapd XMMWORD PTR [rbx+rcx*8], xmm10                       # iform=VMOVAPD_MEMdq_XMMdq
	{store} vmovapd xmm7, xmm13                                  # iform=VMOVAPD_XMMdq_XMMdq_29
	{vex3} {store} vmovapd xmm7, xmm13                          # iform=VMOVAPD_XMMdq_XMMdq_29
	vmovapd YMMWORD PTR [r9*2+0x40], ymm0                        # iform=VMOVAPD_MEMqq_YMMqq
	vmovapd YMMWORD PTR [r8+r11*1-0x80], ymm3                    # iform=VMOVAPD_MEMqq_YMMqq
	{store} vmovapd ymm12, ymm6                                  # iform=VMOVAPD_YMMqq_YMMqq_29
	{vex3} {store} vmovapd ymm12, ymm6                          # iform=VMOVAPD_YMMqq_YMMqq_29
	vcvtsi2sd xmm9, xmm14, DWORD PTR [rax]                       # iform=VCVTSI2SD_XMMdq_XMMdq_MEMd
	vcvtsi2sd xmm12, xmm3, DWORD PTR [rsp+0x8]                   # iform=VCVTSI2SD_XMMdq_XMMdq_MEMd
	vcvtsi2sd xmm15, xmm8, QWORD PTR [rbp-0x10]                  # iform=VCVTSI2SD_XMMdq_XMMdq_MEMq
	{vex3} vcvtsi2sd xmm15, xmm8, QWORD PTR [rbp-0x10]          # iform=VCVTSI2SD_XMMdq_XMMdq_MEMq
	vcvtsi2sd xmm2, xmm13, QWORD PTR [rip+0x100]                 # iform=VCVTSI2SD_XMMdq_XMMdq_MEMq
	vcvtsi2sd xmm5, xmm2, r15d                                   # iform=VCVTSI2SD_XMMdq_XMMdq_GPR32d
	vcvtsi2sd xmm8, xmm7, rsi                                    # iform=VCVTSI2SD_XMMdq_XMMdq_GPR64q
	{vex3} vcvtsi2sd xmm8, xmm7, rsi                            # iform=VCVTSI2SD_XMMdq_XMMdq_GPR64q
	vcvtsi2ss xmm11, xmm12, DWORD PTR [r15]                      # iform=VCVTSI2SS_XMMdq_XMMdq_MEMd
	vcvtsi2ss xmm14, xmm1, DWORD PTR [r9*2+0x40]                 # iform=VCVTSI2SS_XMMdq_XMMdq_MEMd
	vcvtsi2ss xmm1, xmm6, QWORD PTR [r8+r11*1-0x80]              # iform=VCVTSI2SS_XMMdq_XMMdq_MEMq
	{vex3} vcvtsi2ss xmm1, xmm6, QWORD PTR [r8+r11*1-0x80]      # iform=VCVTSI2SS_XMMdq_XMMdq_MEMq
	vcvtsi2ss xmm4, xmm11, QWORD PTR [rsi+0x7f]                  # iform=VCVTSI2SS_XMMdq_XMMdq_MEMq
	vcvtsi2ss xmm7, xmm0, r9d                                    # iform=VCVTSI2SS_XMMdq_XMMdq_GPR32d
	vcvtsi2ss xmm10, xmm5, rax                                   # iform=VCVTSI2SS_XMMdq_XMMdq_GPR64q
	{vex3} vcvtsi2ss xmm10, xmm5, rax                           # iform=VCVTSI2SS_XMMdq_XMMdq_GPR64q
	vmovntps XMMWORD PTR [rbp-0x10], xmm13                       # fail
	vmovntps XMMWORD PTR [rip+0x100], xmm0                       # fail
	vmovntps YMMWORD PTR [r12+r13*4+0x12345678], ymm3            # fail
	vmovntps YMMWORD PTR [rbx+rcx*8], ymm6                       # fail
	vmovntpd XMMWORD PTR [r15], xmm9                             # fail
	vmovntpd XMMWORD PTR [r9*2+0x40], xmm12                      # fail
	vmovntpd YMMWORD PTR [r8+r11*1-0x80], ymm15                  # fail
	vmovntpd YMMWORD PTR [rsi+0x7f], ymm2                        # fail
	vcvttsd2si ebp, QWORD PTR [rax]                              # iform=VCVTTSD2SI_GPR32d_MEMq
	vcvttsd2si r8d, QWORD PTR [rsp+0x8]                          # iform=VCVTTSD2SI_GPR32d_MEMq
	vcvttsd2si r11, QWORD PTR [rbp-0x10]                         # iform=VCVTTSD2SI_GPR64q_MEMq
	vcvttsd2si r14, QWORD PTR [rip+0x100]                        # iform=VCVTTSD2SI_GPR64q_MEMq
	vcvttsd2si ecx, xmm11                                        # iform=VCVTTSD2SI_GPR32d_XMMq
	vcvttsd2si rsp, xmm2                                         # iform=VCVTTSD2SI_GPR64q_XMMq
	vcvttss2si edi, DWORD PTR [r15]                              # iform=VCVTTSS2SI_GPR32d_MEMd
	vcvttss2si r10d, DWORD PTR [r9*2+0x40]                       # iform=VCVTTSS2SI_GPR32d_MEMd
	vcvttss2si r13, DWORD PTR [r8+r11*1-0x80]                    # iform=VCVTTSS2SI_GPR64q_MEMd
	vcvttss2si rax, DWORD PTR [rsi+0x7f]                         # iform=VCVTTSS2SI_GPR64q_MEMd
	vcvttss2si ebx, xmm5                                         # iform=VCVTTSS2SI_GPR32d_XMMd
	vcvttss2si rsi, xmm12                                        # iform=VCVTTSS2SI_GPR64q_XMMd
	vcvtsd2si r9d, QWORD PTR [rbp-0x10]                          # iform=VCVTSD2SI_GPR32d_MEMq
	vcvtsd2si r12d, QWORD PTR [rip+0x100]                        # iform=VCVTSD2SI_GPR32d_MEMq
	vcvtsd2si r15, QWORD PTR [r12+r13*4+0x12345678]              # iform=VCVTSD2SI_GPR64q_MEMq
	vcvtsd2si rdx, QWORD PTR [rbx+rcx*8]                         # iform=VCVTSD2SI_GPR64q_MEMq
	vcvtsd2si ebp, xmm15                                         # iform=VCVTSD2SI_GPR32d_XMMq
	vcvtsd2si r8, xmm6                                           # iform=VCVTSD2SI_GPR64q_XMMq
	vcvtss2si r11d, DWORD PTR [r8+r11*1-0x80]                    # iform=VCVTSS2SI_GPR32d_MEMd
	vcvtss2si r14d, DWORD PTR [rsi+0x7f]                         # iform=VCVTSS2SI_GPR32d_MEMd
	vcvtss2si rcx, DWORD PTR [rax]                               # iform=VCVTSS2SI_GPR64q_MEMd
	vcvtss2si rsp, DWORD PTR [rsp+0x8]                           # iform=VCVTSS2SI_GPR64q_MEMd
	vcvtss2si edi, xmm9                                          # iform=VCVTSS2SI_GPR32d_XMMd
	vcvtss2si r10, xmm0                                          # iform=VCVTSS2SI_GPR64q_XMMd
	vucomiss xmm13, DWORD PTR [r12+r13*4+0x12345678]             # iform=VUCOMISS_XMMdq_MEMd
	{vex3} vucomiss xmm13, DWORD PTR [r12+r13*4+0x12345678]     # iform=VUCOMISS_XMMdq_MEMd
	vucomiss xmm0, DWORD PTR [rbx+rcx*8]                         # iform=VUCOMISS_XMMdq_MEMd
	vucomiss xmm3, xmm5                                          # iform=VUCOMISS_XMMdq_XMMd
	vucomisd xmm6, QWORD PTR [r9*2+0x40]                         # iform=VUCOMISD_XMMdq_MEMq
	{vex3} vucomisd xmm6, QWORD PTR [r9*2+0x40]                 # iform=VUCOMISD_XMMdq_MEMq
	vucomisd xmm9, QWORD PTR [r8+r11*1-0x80]                     # iform=VUCOMISD_XMMdq_MEMq
	vucomisd xmm12, xmm10                                        # iform=VUCOMISD_XMMdq_XMMq
	vcomiss xmm15, DWORD PTR [rax]                               # iform=VCOMISS_XMMd_MEMd
	{vex3} vcomiss xmm15, DWORD PTR [rax]                       # iform=VCOMISS_XMMd_MEMd
	vcomiss xmm2, DWORD PTR [rsp+0x8]                            # iform=VCOMISS_XMMd_MEMd
	vcomiss xmm5, xmm15                                          # iform=VCOMISS_XMMd_XMMd
	vcomisd xmm8, QWORD PTR [rip+0x100]                          # iform=VCOMISD_XMMq_MEMq
	{vex3} vcomisd xmm8, QWORD PTR [rip+0x100]                  # iform=VCOMISD_XMMq_MEMq
	vcomisd xmm11, QWORD PTR [r12+r13*4+0x12345678]              # iform=VCOMISD_XMMq_MEMq
	vcomisd xmm14, xmm4                                          # iform=VCOMISD_XMMq_XMMq
	kandw k1, k6, k3                                             # fail
	kandq k4, k3, k2                                             # fail
	kandb k7, k0, k1                                             # fail
	kandd k2, k5, k0                                             # fail
	kandnw k5, k2, k7                                            # fail
	kandnq k0, k7, k6                                            # fail
	kandnb k3, k4, k5                                            # fail
	kandnd k6, k1, k4                                            # fail
	knotw k1, k3                                                 # fail
	knotq k4, k2                                                 # fail
	knotb k7, k1                                                 # fail
	knotd k2, k0                                                 # fail
	korw k5, k2, k7                                              # fail
	korq k0, k7, k6                                              # fail
	korb k3, k4, k5                                              # fail
	kord k6, k1, k4                                              # fail
	kxnorw k1, k6, k3                                            # fail
	kxnorq k4, k3, k2                                            # fail
	kxnorb k7, k0, k1                                            # fail
	kxnord k2, k5, k0                                            # fail
	kxorw k5, k2, k7                                             # fail
	kxorq k0, k7, k6                                             # fail
	kxorb k3, k4, k5                                             # fail
	kxord k6, k1, k4                                             # fail
	kaddw k1, k6, k3                                             # fail
	kaddq k4, k3, k2                                             # fail
	kaddb k7, k0, k1                                             # fail
	kaddd k2, k5, k0                                             # fail
	kunpckwd k5, k2, k7                                          # fail
	kunpckdq k0, k7, k6                                          # fail
	kunpckbw k3, k4, k5                                          # fail
	vmovmskps r14d, xmm4                                         # iform=VMOVMSKPS_GPR32d_XMMdq
	vmovmskps ecx, ymm11                                         # iform=VMOVMSKPS_GPR32d_YMMqq
	vmovmskpd esp, xmm2                                          # iform=VMOVMSKPD_GPR32d_XMMdq
	{vex3} vmovmskpd esp, xmm2                                  # iform=VMOVMSKPD_GPR32d_XMMdq
	vmovmskpd edi, ymm9                                          # iform=VMOVMSKPD_GPR32d_YMMqq
	vsqrtps xmm10, XMMWORD PTR [rsp+0x8]                         # fail
	vsqrtps xmm13, XMMWORD PTR [rbp-0x10]                        # fail
	vsqrtps xmm0, xmm14                                          # fail
	vsqrtps ymm3, YMMWORD PTR [r12+r13*4+0x12345678]             # fail
	vsqrtps ymm6, YMMWORD PTR [rbx+rcx*8]                        # fail
	vsqrtps ymm9, ymm3                                           # fail
	vsqrtpd xmm12, XMMWORD PTR [r9*2+0x40]                       # fail
	vsqrtpd xmm15, XMMWORD PTR [r8+r11*1-0x80]                   # fail
	vsqrtpd xmm2, xmm8                                           # fail
	vsqrtpd ymm5, YMMWORD PTR [rax]                              # fail
	vsqrtpd ymm8, YMMWORD PTR [rsp+0x8]                          # fail
	vsqrtpd ymm11, ymm13                                         # fail
	vsqrtsd xmm14, xmm1, QWORD PTR [rip+0x100]                   # fail
	vsqrtsd xmm1, xmm6, QWORD PTR [r12+r13*4+0x12345678]         # fail
	vsqrtsd xmm4, xmm11, xmm2                                    # fail
	vsqrtss xmm7, xmm0, DWORD PTR [r15]                          # fail
	vsqrtss xmm10, xmm5, DWORD PTR [r9*2+0x40]                   # fail
	vsqrtss xmm13, xmm10, xmm7                                   # fail
	vrsqrtps xmm0, XMMWORD PTR [rsi+0x7f]                        # fail
	vrsqrtps xmm3, XMMWORD PTR [rax]                             # fail
	vrsqrtps xmm6, xmm12                                         # fail
	vrsqrtps ymm9, YMMWORD PTR [rbp-0x10]                        # fail
	vrsqrtps ymm12, YMMWORD PTR [rip+0x100]                      # fail
	vrsqrtps ymm15, ymm1                                         # fail
	vrsqrtss xmm2, xmm13, DWORD PTR [rbx+rcx*8]                  # fail
	vrsqrtss xmm5, xmm2, DWORD PTR [r15]                         # fail
	vrsqrtss xmm8, xmm7, xmm6                                    # fail
	vrcpps xmm11, XMMWORD PTR [r8+r11*1-0x80]                    # fail
	vrcpps xmm14, XMMWORD PTR [rsi+0x7f]                         # fail
	vrcpps xmm1, xmm11                                           # fail
	vrcpps ymm4, YMMWORD PTR [rsp+0x8]                           # fail
	vrcpps ymm7, YMMWORD PTR [rbp-0x10]                          # fail
	vrcpps ymm10, ymm0                                           # fail
	vrcpss xmm13, xmm10, DWORD PTR [r12+r13*4+0x12345678]        # fail
	vrcpss xmm0, xmm15, DWORD PTR [rbx+rcx*8]                    # fail
	vrcpss xmm3, xmm4, xmm5                                      # fail
	vandps xmm6, xmm9, XMMWORD PTR [r9*2+0x40]                   # iform=VANDPS_XMMdq_XMMdq_MEMdq
	vandps xmm9, xmm14, XMMWORD PTR [r8+r11*1-0x80]              # iform=VANDPS_XMMdq_XMMdq_MEMdq
	vandps xmm12, xmm3, xmm10                                    # iform=VANDPS_XMMdq_XMMdq_XMMdq
	vandps ymm15, ymm8, YMMWORD PTR [rax]                        # iform=VANDPS_YMMqq_YMMqq_MEMqq
	vandps ymm2, ymm13, YMMWORD PTR [rsp+0x8]                    # iform=VANDPS_YMMqq_YMMqq_MEMqq
	vandps ymm5, ymm2, ymm15                                     # iform=VANDPS_YMMqq_YMMqq_YMMqq
	vandpd xmm8, xmm7, XMMWORD PTR [rip+0x100]                   # iform=VANDPD_XMMdq_XMMdq_MEMdq
	vandpd xmm11, xmm12, XMMWORD PTR [r12+r13*4+0x12345678]      # iform=VANDPD_XMMdq_XMMdq_MEMdq
	vandpd xmm14, xmm1, xmm4                                     # iform=VANDPD_XMMdq_XMMdq_XMMdq
	vandpd ymm1, ymm6, YMMWORD PTR [r15]                         # iform=VANDPD_YMMqq_YMMqq_MEMqq
	vandpd ymm4, ymm11, YMMWORD PTR [r9*2+0x40]                  # iform=VANDPD_YMMqq_YMMqq_MEMqq
	vandpd ymm7, ymm0, ymm9                                      # iform=VANDPD_YMMqq_YMMqq_YMMqq
	vandnps xmm10, xmm5, XMMWORD PTR [rsi+0x7f]                  # iform=VANDNPS_XMMdq_XMMdq_MEMdq
	vandnps xmm13, xmm10, XMMWORD PTR [rax]                      # iform=VANDNPS_XMMdq_XMMdq_MEMdq
	vandnps xmm0, xmm15, xmm14                                   # iform=VANDNPS_XMMdq_XMMdq_XMMdq
	vandnps ymm3, ymm4, YMMWORD PTR [rbp-0x10]                   # iform=VANDNPS_YMMqq_YMMqq_MEMqq
	vandnps ymm6, ymm9, YMMWORD PTR [rip+0x100]                  # iform=VANDNPS_YMMqq_YMMqq_MEMqq
	vandnps ymm9, ymm14, ymm3                                    # iform=VANDNPS_YMMqq_YMMqq_YMMqq
	vandnpd xmm12, xmm3, XMMWORD PTR [rbx+rcx*8]                 # iform=VANDNPD_XMMdq_XMMdq_MEMdq
	vandnpd xmm15, xmm8, XMMWORD PTR [r15]                       # iform=VANDNPD_XMMdq_XMMdq_MEMdq
	vandnpd xmm2, xmm13, xmm8                                    # iform=VANDNPD_XMMdq_XMMdq_XMMdq
	vandnpd ymm5, ymm2, YMMWORD PTR [r8+r11*1-0x80]              # iform=VANDNPD_YMMqq_YMMqq_MEMqq
	vandnpd ymm8, ymm7, YMMWORD PTR [rsi+0x7f]                   # iform=VANDNPD_YMMqq_YMMqq_MEMqq
	vandnpd ymm11, ymm12, ymm13                                  # iform=VANDNPD_YMMqq_YMMqq_YMMqq
	vorps xmm14, xmm1, XMMWORD PTR [rsp+0x8]                     # iform=VORPS_XMMdq_XMMdq_MEMdq
	vorps xmm1, xmm6, XMMWORD PTR [rbp-0x10]                     # iform=VORPS_XMMdq_XMMdq_MEMdq
	vorps xmm4, xmm11, xmm2                                      # iform=VORPS_XMMdq_XMMdq_XMMdq
	vorps ymm7, ymm0, YMMWORD PTR [r12+r13*4+0x12345678]         # iform=VORPS_YMMqq_YMMqq_MEMqq
	vorps ymm10, ymm5, YMMWORD PTR [rbx+rcx*8]                   # iform=VORPS_YMMqq_YMMqq_MEMqq
	vorps ymm13, ymm10, ymm7                                     # iform=VORPS_YMMqq_YMMqq_YMMqq
	vorpd xmm0, xmm15, XMMWORD PTR [r9*2+0x40]                   # iform=VORPD_XMMdq_XMMdq_MEMdq
	vorpd xmm3, xmm4, XMMWORD PTR [r8+r11*1-0x80]                # iform=VORPD_XMMdq_XMMdq_MEMdq
	vorpd xmm6, xmm9, xmm12                                      # iform=VORPD_XMMdq_XMMdq_XMMdq
	vorpd ymm9, ymm14, YMMWORD PTR [rax]                         # iform=VORPD_YMMqq_YMMqq_MEMqq
	vorpd ymm12, ymm3, YMMWORD PTR [rsp+0x8]                     # iform=VORPD_YMMqq_YMMqq_MEMqq
	vorpd ymm15, ymm8, ymm1                                      # iform=VORPD_YMMqq_YMMqq_YMMqq
	vxorps xmm2, xmm13, XMMWORD PTR [rip+0x100]                  # iform=VXORPS_XMMdq_XMMdq_MEMdq
	vxorps xmm5, xmm2, XMMWORD PTR [r12+r13*4+0x12345678]        # iform=VXORPS_XMMdq_XMMdq_MEMdq
	vxorps xmm8, xmm7, xmm6                                      # iform=VXORPS_XMMdq_XMMdq_XMMdq
	vxorps ymm11, ymm12, YMMWORD PTR [r15]                       # iform=VXORPS_YMMqq_YMMqq_MEMqq
	vxorps ymm14, ymm1, YMMWORD PTR [r9*2+0x40]                  # iform=VXORPS_YMMqq_YMMqq_MEMqq
	vxorps ymm1, ymm6, ymm11                                     # iform=VXORPS_YMMqq_YMMqq_YMMqq
	vxorpd xmm4, xmm11, XMMWORD PTR [rsi+0x7f]                   # iform=VXORPD_XMMdq_XMMdq_MEMdq
	vxorpd xmm7, xmm0, XMMWORD PTR [rax]                         # iform=VXORPD_XMMdq_XMMdq_MEMdq
	vxorpd xmm10, xmm5, xmm0                                     # iform=VXORPD_XMMdq_XMMdq_XMMdq
	vxorpd ymm13, ymm10, YMMWORD PTR [rbp-0x10]                  # iform=VXORPD_YMMqq_YMMqq_MEMqq
	vxorpd ymm0, ymm15, YMMWORD PTR [rip+0x100]                  # iform=VXORPD_YMMqq_YMMqq_MEMqq
	vxorpd ymm3, ymm4, ymm5                                      # iform=VXORPD_YMMqq_YMMqq_YMMqq
	vaddps xmm6, xmm9, XMMWORD PTR [rbx+rcx*8]                   # iform=VADDPS_XMMdq_XMMdq_MEMdq
	vaddps xmm9, xmm14, XMMWORD PTR [r15]                        # iform=VADDPS_XMMdq_XMMdq_MEMdq
	vaddps xmm12, xmm3, xmm10                                    # iform=VADDPS_XMMdq_XMMdq_XMMdq
	vaddps ymm15, ymm8, YMMWORD PTR [r8+r11*1-0x80]              # iform=VADDPS_YMMqq_YMMqq_MEMqq
	vaddps ymm2, ymm13, YMMWORD PTR [rsi+0x7f]                   # iform=VADDPS_YMMqq_YMMqq_MEMqq
	vaddps ymm5, ymm2, ymm15                                     # iform=VADDPS_YMMqq_YMMqq_YMMqq
	vaddpd xmm8, xmm7, XMMWORD PTR [rsp+0x8]                     # iform=VADDPD_XMMdq_XMMdq_MEMdq
	vaddpd xmm11, xmm12, XMMWORD PTR [rbp-0x10]                  # iform=VADDPD_XMMdq_XMMdq_MEMdq
	vaddpd xmm14, xmm1, xmm4                                     # iform=VADDPD_XMMdq_XMMdq_XMMdq
	vaddpd ymm1, ymm6, YMMWORD PTR [r12+r13*4+0x12345678]        # iform=VADDPD_YMMqq_YMMqq_MEMqq
	vaddpd ymm4, ymm11, YMMWORD PTR [rbx+rcx*8]                  # iform=VADDPD_YMMqq_YMMqq_MEMqq
	vaddpd ymm7, ymm0, ymm9                                      # iform=VADDPD_YMMqq_YMMqq_YMMqq
	vaddsd xmm10, xmm5, QWORD PTR [r9*2+0x40]                    # iform=VADDSD_XMMdq_XMMdq_MEMq
	vaddsd xmm13, xmm10, QWORD PTR [r8+r11*1-0x80]               # iform=VADDSD_XMMdq_XMMdq_MEMq
	vaddsd xmm0, xmm15, xmm14                                    # iform=VADDSD_XMMdq_XMMdq_XMMq
	vaddss xmm3, xmm4, DWORD PTR [rax]                           # iform=VADDSS_XMMdq_XMMdq_MEMd
	vaddss xmm6, xmm9, DWORD PTR [rsp+0x8]                       # iform=VADDSS_XMMdq_XMMdq_MEMd
	vaddss xmm9, xmm14, xmm3                                     # iform=VADDSS_XMMdq_XMMdq_XMMd
	vmulps xmm12, xmm3, XMMWORD PTR [rip+0x100]                  # iform=VMULPS_XMMdq_XMMdq_MEMdq
	vmulps xmm15, xmm8, XMMWORD PTR [r12+r13*4+0x12345678]       # iform=VMULPS_XMMdq_XMMdq_MEMdq
	vmulps xmm2, xmm13, xmm8                                     # iform=VMULPS_XMMdq_XMMdq_XMMdq
	vmulps ymm5, ymm2, YMMWORD PTR [r15]                         # iform=VMULPS_YMMqq_YMMqq_MEMqq
	vmulps ymm8, ymm7, YMMWORD PTR [r9*2+0x40]                   # iform=VMULPS_YMMqq_YMMqq_MEMqq
	vmulps ymm11, ymm12, ymm13                                   # iform=VMULPS_YMMqq_YMMqq_YMMqq
	vmulpd xmm14, xmm1, XMMWORD PTR [rsi+0x7f]                   # iform=VMULPD_XMMdq_XMMdq_MEMdq
	vmulpd xmm1, xmm6, XMMWORD PTR [rax]                         # iform=VMULPD_XMMdq_XMMdq_MEMdq
	vmulpd xmm4, xmm11, xmm2                                     # iform=VMULPD_XMMdq_XMMdq_XMMdq
	vmulpd ymm7, ymm0, YMMWORD PTR [rbp-0x10]                    # iform=VMULPD_YMMqq_YMMqq_MEMqq
	vmulpd ymm10, ymm5, YMMWORD PTR [rip+0x100]                  # iform=VMULPD_YMMqq_YMMqq_MEMqq
	vmulpd ymm13, ymm10, ymm7                                    # iform=VMULPD_YMMqq_YMMqq_YMMqq
	vmulsd xmm0, xmm15, QWORD PTR [rbx+rcx*8]                    # iform=VMULSD_XMMdq_XMMdq_MEMq
	vmulsd xmm3, xmm4, QWORD PTR [r15]                           # iform=VMULSD_XMMdq_XMMdq_MEMq
	vmulsd xmm6, xmm9, xmm12                                     # iform=VMULSD_XMMdq_XMMdq_XMMq
	vmulss xmm9, xmm14, DWORD PTR [r8+r11*1-0x80]                # iform=VMULSS_XMMdq_XMMdq_MEMd
	vmulss xmm12, xmm3, DWORD PTR [rsi+0x7f]                     # iform=VMULSS_XMMdq_XMMdq_MEMd
	vmulss xmm15, xmm8, xmm1                                     # iform=VMULSS_XMMdq_XMMdq_XMMd
	vcvtps2pd xmm2, QWORD PTR [rsp+0x8]                          # fail
	vcvtps2pd xmm5, QWORD PTR [rbp-0x10]                         # fail
	vcvtps2pd xmm8, xmm6                                         # fail
	vcvtps2pd ymm11, XMMWORD PTR [r12+r13*4+0x12345678]          # fail
	vcvtps2pd ymm14, XMMWORD PTR [rbx+rcx*8]                     # fail
	vcvtps2pd ymm1, xmm11                                        # fail
	vcvtpd2ps xmm4, XMMWORD PTR [r9*2+0x40]                      # fail
	vcvtpd2ps xmm7, XMMWORD PTR [r8+r11*1-0x80]                  # fail
	vcvtpd2ps xmm10, xmm0                                        # fail
	vcvtpd2ps xmm13, YMMWORD PTR [rax]                           # fail
	vcvtpd2ps xmm0, YMMWORD PTR [rsp+0x8]                        # fail
	vcvtpd2ps xmm3, ymm5                                         # fail
	vcvtsd2ss xmm6, xmm9, QWORD PTR [rip+0x100]                  # fail
	vcvtsd2ss xmm9, xmm14, QWORD PTR [r12+r13*4+0x12345678]      # fail
	vcvtsd2ss xmm12, xmm3, xmm10                                 # fail
	vcvtss2sd xmm15, xmm8, DWORD PTR [r15]                       # fail
	vcvtss2sd xmm2, xmm13, DWORD PTR [r9*2+0x40]                 # fail
	vcvtss2sd xmm5, xmm2, xmm15                                  # fail
	vcvtdq2ps xmm8, XMMWORD PTR [rsi+0x7f]                       # fail
	vcvtdq2ps xmm11, XMMWORD PTR [rax]                           # fail
	vcvtdq2ps xmm14, xmm4                                        # fail
	vcvtdq2ps ymm1, YMMWORD PTR [rbp-0x10]                       # fail
	vcvtdq2ps ymm4, YMMWORD PTR [rip+0x100]                      # fail
	vcvtdq2ps ymm7, ymm9                                         # fail
	vcvtps2dq xmm10, XMMWORD PTR [rbx+rcx*8]                     # fail
	vcvtps2dq xmm13, XMMWORD PTR [r15]                           # fail
	vcvtps2dq xmm0, xmm14                                        # fail
	vcvtps2dq ymm3, YMMWORD PTR [r8+r11*1-0x80]                  # fail
	vcvtps2dq ymm6, YMMWORD PTR [rsi+0x7f]                       # fail
	vcvtps2dq ymm9, ymm3                                         # fail
	vcvttps2dq xmm12, XMMWORD PTR [rsp+0x8]                      # fail
	vcvttps2dq xmm15, XMMWORD PTR [rbp-0x10]                     # fail
	vcvttps2dq xmm2, xmm8                                        # fail
	vcvttps2dq ymm5, YMMWORD PTR [r12+r13*4+0x12345678]          # fail
	vcvttps2dq ymm8, YMMWORD PTR [rbx+rcx*8]                     # fail
	vcvttps2dq ymm11, ymm13                                      # fail
	vsubps xmm14, xmm1, XMMWORD PTR [r9*2+0x40]                  # iform=VSUBPS_XMMdq_XMMdq_MEMdq
	vsubps xmm1, xmm6, XMMWORD PTR [r8+r11*1-0x80]               # iform=VSUBPS_XMMdq_XMMdq_MEMdq
	vsubps xmm4, xmm11, xmm2                                     # iform=VSUBPS_XMMdq_XMMdq_XMMdq
	vsubps ymm7, ymm0, YMMWORD PTR [rax]                         # iform=VSUBPS_YMMqq_YMMqq_MEMqq
	vsubps ymm10, ymm5, YMMWORD PTR [rsp+0x8]                    # iform=VSUBPS_YMMqq_YMMqq_MEMqq
	vsubps ymm13, ymm10, ymm7                                    # iform=VSUBPS_YMMqq_YMMqq_YMMqq
	vsubpd xmm0, xmm15, XMMWORD PTR [rip+0x100]                  # iform=VSUBPD_XMMdq_XMMdq_MEMdq
	vsubpd xmm3, xmm4, XMMWORD PTR [r12+r13*4+0x12345678]        # iform=VSUBPD_XMMdq_XMMdq_MEMdq
	vsubpd xmm6, xmm9, xmm12                                     # iform=VSUBPD_XMMdq_XMMdq_XMMdq
	vsubpd ymm9, ymm14, YMMWORD PTR [r15]                        # iform=VSUBPD_YMMqq_YMMqq_MEMqq
	vsubpd ymm12, ymm3, YMMWORD PTR [r9*2+0x40]                  # iform=VSUBPD_YMMqq_YMMqq_MEMqq
	vsubpd ymm15, ymm8, ymm1                                     # iform=VSUBPD_YMMqq_YMMqq_YMMqq
	vsubsd xmm2, xmm13, QWORD PTR [rsi+0x7f]                     # iform=VSUBSD_XMMdq_XMMdq_MEMq
	vsubsd xmm5, xmm2, QWORD PTR [rax]                           # iform=VSUBSD_XMMdq_XMMdq_MEMq
	vsubsd xmm8, xmm7, xmm6                                      # iform=VSUBSD_XMMdq_XMMdq_XMMq
	vsubss xmm11, xmm12, DWORD PTR [rbp-0x10]                    # iform=VSUBSS_XMMdq_XMMdq_MEMd
	vsubss xmm14, xmm1, DWORD PTR [rip+0x100]                    # iform=VSUBSS_XMMdq_XMMdq_MEMd
	vsubss xmm1, xmm6, xmm11                                     # iform=VSUBSS_XMMdq_XMMdq_XMMd
	vminps xmm4, xmm11, XMMWORD PTR [rbx+rcx*8]                  # iform=VMINPS_XMMdq_XMMdq_MEMdq
	vminps xmm7, xmm0, XMMWORD PTR [r15]                         # iform=VMINPS_XMMdq_XMMdq_MEMdq
	vminps xmm10, xmm5, xmm0                                     # iform=VMINPS_XMMdq_XMMdq_XMMdq
	vminps ymm13, ymm10, YMMWORD PTR [r8+r11*1-0x80]             # iform=VMINPS_YMMqq_YMMqq_MEMqq
	vminps ymm0, ymm15, YMMWORD PTR [rsi+0x7f]                   # iform=VMINPS_YMMqq_YMMqq_MEMqq
	vminps ymm3, ymm4, ymm5                                      # iform=VMINPS_YMMqq_YMMqq_YMMqq
	vminpd xmm6, xmm9, XMMWORD PTR [rsp+0x8]                     # iform=VMINPD_XMMdq_XMMdq_MEMdq
	vminpd xmm9, xmm14, XMMWORD PTR [rbp-0x10]                   # iform=VMINPD_XMMdq_XMMdq_MEMdq
	vminpd xmm12, xmm3, xmm10                                    # iform=VMINPD_XMMdq_XMMdq_XMMdq
	vminpd ymm15, ymm8, YMMWORD PTR [r12+r13*4+0x12345678]       # iform=VMINPD_YMMqq_YMMqq_MEMqq
	vminpd ymm2, ymm13, YMMWORD PTR [rbx+rcx*8]                  # iform=VMINPD_YMMqq_YMMqq_MEMqq
	vminpd ymm5, ymm2, ymm15                                     # iform=VMINPD_YMMqq_YMMqq_YMMqq
	vminsd xmm8, xmm7, QWORD PTR [r9*2+0x40]                     # iform=VMINSD_XMMdq_XMMdq_MEMq
	vminsd xmm11, xmm12, QWORD PTR [r8+r11*1-0x80]               # iform=VMINSD_XMMdq_XMMdq_MEMq
	vminsd xmm14, xmm1, xmm4                                     # iform=VMINSD_XMMdq_XMMdq_XMMq
	vminss xmm1, xmm6, DWORD PTR [rax]                           # iform=VMINSS_XMMdq_XMMdq_MEMd
	vminss xmm4, xmm11, DWORD PTR [rsp+0x8]                      # iform=VMINSS_XMMdq_XMMdq_MEMd
	vminss xmm7, xmm0, xmm9                                      # iform=VMINSS_XMMdq_XMMdq_XMMd
	vdivps xmm10, xmm5, XMMWORD PTR [rip+0x100]                  # iform=VDIVPS_XMMdq_XMMdq_MEMdq
	vdivps xmm13, xmm10, XMMWORD PTR [r12+r13*4+0x12345678]      # iform=VDIVPS_XMMdq_XMMdq_MEMdq
	vdivps xmm0, xmm15, xmm14                                    # iform=VDIVPS_XMMdq_XMMdq_XMMdq
	vdivps ymm3, ymm4, YMMWORD PTR [r15]                         # iform=VDIVPS_YMMqq_YMMqq_MEMqq
	vdivps ymm6, ymm9, YMMWORD PTR [r9*2+0x40]                   # iform=VDIVPS_YMMqq_YMMqq_MEMqq
	vdivps ymm9, ymm14, ymm3                                     # iform=VDIVPS_YMMqq_YMMqq_YMMqq
	vdivpd xmm12, xmm3, XMMWORD PTR [rsi+0x7f]                   # iform=VDIVPD_XMMdq_XMMdq_MEMdq
	vdivpd xmm15, xmm8, XMMWORD PTR [rax]                        # iform=VDIVPD_XMMdq_XMMdq_MEMdq
	vdivpd xmm2, xmm13, xmm8                                     # iform=VDIVPD_XMMdq_XMMdq_XMMdq
	vdivpd ymm5, ymm2, YMMWORD PTR [rbp-0x10]                    # iform=VDIVPD_YMMqq_YMMqq_MEMqq
	vdivpd ymm8, ymm7, YMMWORD PTR [rip+0x100]                   # iform=VDIVPD_YMMqq_YMMqq_MEMqq
	vdivpd ymm11, ymm12, ymm13                                   # iform=VDIVPD_YMMqq_YMMqq_YMMqq
	vdivsd xmm14, xmm1, QWORD PTR [rbx+rcx*8]                    # iform=VDIVSD_XMMdq_XMMdq_MEMq
	vdivsd xmm1, xmm6, QWORD PTR [r15]                           # iform=VDIVSD_XMMdq_XMMdq_MEMq
	vdivsd xmm4, xmm11, xmm2                                     # iform=VDIVSD_XMMdq_XMMdq_XMMq
	vdivss xmm7, xmm0, DWORD PTR [r8+r11*1-0x80]                 # iform=VDIVSS_XMMdq_XMMdq_MEMd
	vdivss xmm10, xmm5, DWORD PTR [rsi+0x7f]                     # iform=VDIVSS_XMMdq_XMMdq_MEMd
	vdivss xmm13, xmm10, xmm7                                    # iform=VDIVSS_XMMdq_XMMdq_XMMd
	vmaxps xmm0, xmm15, XMMWORD PTR [rsp+0x8]                    # iform=VMAXPS_XMMdq_XMMdq_MEMdq
	vmaxps xmm3, xmm4, XMMWORD PTR [rbp-0x10]                    # iform=VMAXPS_XMMdq_XMMdq_MEMdq
	vmaxps xmm6, xmm9, xmm12                                     # iform=VMAXPS_XMMdq_XMMdq_XMMdq
	vmaxps ymm9, ymm14, YMMWORD PTR [r12+r13*4+0x12345678]       # iform=VMAXPS_YMMqq_YMMqq_MEMqq
	vmaxps ymm12, ymm3, YMMWORD PTR [rbx+rcx*8]                  # iform=VMAXPS_YMMqq_YMMqq_MEMqq
	vmaxps ymm15, ymm8, ymm1                                     # iform=VMAXPS_YMMqq_YMMqq_YMMqq
	vmaxpd xmm2, xmm13, XMMWORD PTR [r9*2+0x40]                  # iform=VMAXPD_XMMdq_XMMdq_MEMdq
	vmaxpd xmm5, xmm2, XMMWORD PTR [r8+r11*1-0x80]               # iform=VMAXPD_XMMdq_XMMdq_MEMdq
	vmaxpd xmm8, xmm7, xmm6                                      # iform=VMAXPD_XMMdq_XMMdq_XMMdq
	vmaxpd ymm11, ymm12, YMMWORD PTR [rax]                       # iform=VMAXPD_YMMqq_YMMqq_MEMqq
	vmaxpd ymm14, ymm1, YMMWORD PTR [rsp+0x8]                    # iform=VMAXPD_YMMqq_YMMqq_MEMqq
	vmaxpd ymm1, ymm6, ymm11                                     # iform=VMAXPD_YMMqq_YMMqq_YMMqq
	vmaxsd xmm4, xmm11, QWORD PTR [rip+0x100]                    # iform=VMAXSD_XMMdq_XMMdq_MEMq
	vmaxsd xmm7, xmm0, QWORD PTR [r12+r13*4+0x12345678]          # iform=VMAXSD_XMMdq_XMMdq_MEMq
	vmaxsd xmm10, xmm5, xmm0                                     # iform=VMAXSD_XMMdq_XMMdq_XMMq
	vmaxss xmm13, xmm10, DWORD PTR [r15]                         # iform=VMAXSS_XMMdq_XMMdq_MEMd
	vmaxss xmm0, xmm15, DWORD PTR [r9*2+0x40]                    # iform=VMAXSS_XMMdq_XMMdq_MEMd
	vmaxss xmm3, xmm4, xmm5                                      # iform=VMAXSS_XMMdq_XMMdq_XMMd
	vpunpcklbw xmm6, xmm9, XMMWORD PTR [rsi+0x7f]                # iform=VPUNPCKLBW_XMMdq_XMMdq_MEMdq
	vpunpcklbw xmm9, xmm14, XMMWORD PTR [rax]                    # iform=VPUNPCKLBW_XMMdq_XMMdq_MEMdq
	vpunpcklbw xmm12, xmm3, xmm10                                # iform=VPUNPCKLBW_XMMdq_XMMdq_XMMdq
	vpunpcklbw ymm15, ymm8, YMMWORD PTR [rbp-0x10]               # iform=VPUNPCKLBW_YMMqq_YMMqq_MEMqq
	vpunpcklbw ymm2, ymm13, YMMWORD PTR [rip+0x100]              # iform=VPUNPCKLBW_YMMqq_YMMqq_MEMqq
	vpunpcklbw ymm5, ymm2, ymm15                                 # iform=VPUNPCKLBW_YMMqq_YMMqq_YMMqq
	vpunpcklwd xmm8, xmm7, XMMWORD PTR [rbx+rcx*8]               # fail
	vpunpcklwd xmm11, xmm12, XMMWORD PTR [r15]                   # fail
	vpunpcklwd xmm14, xmm1, xmm4                                 # fail
	vpunpcklwd ymm1, ymm6, YMMWORD PTR [r8+r11*1-0x80]           # fail
	vpunpcklwd ymm4, ymm11, YMMWORD PTR [rsi+0x7f]               # fail
	vpunpcklwd ymm7, ymm0, ymm9                                  # fail
	vpunpckldq xmm10, xmm5, XMMWORD PTR [rsp+0x8]                # fail
	vpunpckldq xmm13, xmm10, XMMWORD PTR [rbp-0x10]              # fail
	vpunpckldq xmm0, xmm15, xmm14                                # fail
	vpunpckldq ymm3, ymm4, YMMWORD PTR [r12+r13*4+0x12345678]    # fail
	vpunpckldq ymm6, ymm9, YMMWORD PTR [rbx+rcx*8]               # fail
	vpunpckldq ymm9, ymm14, ymm3                                 # fail
	vpacksswb xmm12, xmm3, XMMWORD PTR [r9*2+0x40]               # fail
	vpacksswb xmm15, xmm8, XMMWORD PTR [r8+r11*1-0x80]           # fail
	vpacksswb xmm2, xmm13, xmm8                                  # fail
	vpacksswb ymm5, ymm2, YMMWORD PTR [rax]                      # fail
	vpacksswb ymm8, ymm7, YMMWORD PTR [rsp+0x8]                  # fail
	vpacksswb ymm11, ymm12, ymm13                                # fail
	vpcmpgtb xmm14, xmm1, XMMWORD PTR [rip+0x100]                # iform=VPCMPGTB_XMMdq_XMMdq_MEMdq
	vpcmpgtb xmm1, xmm6, XMMWORD PTR [r12+r13*4+0x12345678]      # iform=VPCMPGTB_XMMdq_XMMdq_MEMdq
	vpcmpgtb xmm4, xmm11, xmm2                                   # iform=VPCMPGTB_XMMdq_XMMdq_XMMdq
	vpcmpgtb ymm7, ymm0, YMMWORD PTR [r15]                       # iform=VPCMPGTB_YMMqq_YMMqq_MEMqq
	vpcmpgtb ymm10, ymm5, YMMWORD PTR [r9*2+0x40]                # iform=VPCMPGTB_YMMqq_YMMqq_MEMqq
	vpcmpgtb ymm13, ymm10, ymm7                                  # iform=VPCMPGTB_YMMqq_YMMqq_YMMqq
	vpcmpgtw xmm0, xmm15, XMMWORD PTR [rsi+0x7f]                 # iform=VPCMPGTW_XMMdq_XMMdq_MEMdq
	vpcmpgtw xmm3, xmm4, XMMWORD PTR [rax]                       # iform=VPCMPGTW_XMMdq_XMMdq_MEMdq
	vpcmpgtw xmm6, xmm9, xmm12                                   # iform=VPCMPGTW_XMMdq_XMMdq_XMMdq
	vpcmpgtw ymm9, ymm14, YMMWORD PTR [rbp-0x10]                 # iform=VPCMPGTW_YMMqq_YMMqq_MEMqq
	vpcmpgtw ymm12, ymm3, YMMWORD PTR [rip+0x100]                # iform=VPCMPGTW_YMMqq_YMMqq_MEMqq
	vpcmpgtw ymm15, ymm8, ymm1                                   # iform=VPCMPGTW_YMMqq_YMMqq_YMMqq
	vpcmpgtd xmm2, xmm13, XMMWORD PTR [rbx+rcx*8]                # iform=VPCMPGTD_XMMdq_XMMdq_MEMdq
	vpcmpgtd xmm5, xmm2, XMMWORD PTR [r15]                       # iform=VPCMPGTD_XMMdq_XMMdq_MEMdq
	vpcmpgtd xmm8, xmm7, xmm6                                    # iform=VPCMPGTD_XMMdq_XMMdq_XMMdq
	vpcmpgtd ymm11, ymm12, YMMWORD PTR [r8+r11*1-0x80]           # iform=VPCMPGTD_YMMqq_YMMqq_MEMqq
	vpcmpgtd ymm14, ymm1, YMMWORD PTR [rsi+0x7f]                 # iform=VPCMPGTD_YMMqq_YMMqq_MEMqq
	vpcmpgtd ymm1, ymm6, ymm11                                   # iform=VPCMPGTD_YMMqq_YMMqq_YMMqq
	vpackuswb xmm4, xmm11, XMMWORD PTR [rsp+0x8]                 # fail
	vpackuswb xmm7, xmm0, XMMWORD PTR [rbp-0x10]                 # fail
	vpackuswb xmm10, xmm5, xmm0                                  # fail
	vpackuswb ymm13, ymm10, YMMWORD PTR [r12+r13*4+0x12345678]   # fail
	vpackuswb ymm0, ymm15, YMMWORD PTR [rbx+rcx*8]               # fail
	vpackuswb ymm3, ymm4, ymm5                                   # fail
	vpunpckhbw xmm6, xmm9, XMMWORD PTR [r9*2+0x40]               # fail
	vpunpckhbw xmm9, xmm14, XMMWORD PTR [r8+r11*1-0x80]          # fail
	vpunpckhbw xmm12, xmm3, xmm10                                # fail
	vpunpckhbw ymm15, ymm8, YMMWORD PTR [rax]                    # fail
	vpunpckhbw ymm2, ymm13, YMMWORD PTR [rsp+0x8]                # fail
	vpunpckhbw ymm5, ymm2, ymm15                                 # fail
	vpunpckhwd xmm8, xmm7, XMMWORD PTR [rip+0x100]               # fail
	vpunpckhwd xmm11, xmm12, XMMWORD PTR [r12+r13*4+0x12345678]  # fail
	vpunpckhwd xmm14, xmm1, xmm4                                 # fail
	vpunpckhwd ymm1, ymm6, YMMWORD PTR [r15]                     # fail
	vpunpckhwd ymm4, ymm11, YMMWORD PTR [r9*2+0x40]              # fail
	vpunpckhwd ymm7, ymm0, ymm9                                  # fail
	vpunpckhdq xmm10, xmm5, XMMWORD PTR [rsi+0x7f]               # fail
	vpunpckhdq xmm13, xmm10, XMMWORD PTR [rax]                   # fail
	vpunpckhdq xmm0, xmm15, xmm14                                # fail
	vpunpckhdq ymm3, ymm4, YMMWORD PTR [rbp-0x10]                # fail
	vpunpckhdq ymm6, ymm9, YMMWORD PTR [rip+0x100]               # fail
	vpunpckhdq ymm9, ymm14, ymm3                                 # fail
	vpackssdw xmm12, xmm3, XMMWORD PTR [rbx+rcx*8]               # fail
	vpackssdw xmm15, xmm8, XMMWORD PTR [r15]                     # fail
	vpackssdw xmm2, xmm13, xmm8                                  # fail
	vpackssdw ymm5, ymm2, YMMWORD PTR [r8+r11*1-0x80]            # fail
	vpackssdw ymm8, ymm7, YMMWORD PTR [rsi+0x7f]                 # fail
	vpackssdw ymm11, ymm12, ymm13                                # fail
	vpunpcklqdq xmm14, xmm1, XMMWORD PTR [rsp+0x8]               # fail
	vpunpcklqdq xmm1, xmm6, XMMWORD PTR [rbp-0x10]               # fail
	vpunpcklqdq xmm4, xmm11, xmm2                                # fail
	vpunpcklqdq ymm7, ymm0, YMMWORD PTR [r12+r13*4+0x12345678]   # fail
	vpunpcklqdq ymm10, ymm5, YMMWORD PTR [rbx+rcx*8]             # fail
	vpunpcklqdq ymm13, ymm10, ymm7                               # fail
	vpunpckhqdq xmm0, xmm15, XMMWORD PTR [r9*2+0x40]             # fail
	vpunpckhqdq xmm3, xmm4, XMMWORD PTR [r8+r11*1-0x80]          # fail
	vpunpckhqdq xmm6, xmm9, xmm12                                # fail
	vpunpckhqdq ymm9, ymm14, YMMWORD PTR [rax]                   # fail
	vpunpckhqdq ymm12, ymm3, YMMWORD PTR [rsp+0x8]               # fail
	vpunpckhqdq ymm15, ymm8, ymm1                                # fail
	vmovd xmm2, DWORD PTR [rip+0x100]                            # iform=VMOVD_XMMdq_MEMd
	vmovd xmm5, DWORD PTR [r12+r13*4+0x12345678]                 # iform=VMOVD_XMMdq_MEMd
	vmovd xmm8, esi                                              # iform=VMOVD_XMMdq_GPR32d
	vmovq xmm11, r13                                             # iform=VMOVQ_XMMdq_GPR64q
	vmovdqa xmm14, XMMWORD PTR [r9*2+0x40]                       # iform=VMOVDQA_XMMdq_MEMdq
	{vex3} vmovdqa xmm14, XMMWORD PTR [r9*2+0x40]               # iform=VMOVDQA_XMMdq_MEMdq
	vmovdqa xmm1, XMMWORD PTR [r8+r11*1-0x80]                    # iform=VMOVDQA_XMMdq_MEMdq
	{load} vmovdqa xmm4, xmm2                                    # iform=VMOVDQA_XMMdq_XMMdq_6F
	vmovdqa ymm7, YMMWORD PTR [rax]                              # iform=VMOVDQA_YMMqq_MEMqq
	{vex3} vmovdqa ymm7, YMMWORD PTR [rax]                      # iform=VMOVDQA_YMMqq_MEMqq
	vmovdqa ymm10, YMMWORD PTR [rsp+0x8]                         # iform=VMOVDQA_YMMqq_MEMqq
	{load} vmovdqa ymm13, ymm7                                   # iform=VMOVDQA_YMMqq_YMMqq_6F
	vmovdqu xmm0, XMMWORD PTR [rip+0x100]                        # iform=VMOVDQU_XMMdq_MEMdq
	{vex3} vmovdqu xmm0, XMMWORD PTR [rip+0x100]                # iform=VMOVDQU_XMMdq_MEMdq
	vmovdqu xmm3, XMMWORD PTR [r12+r13*4+0x12345678]             # iform=VMOVDQU_XMMdq_MEMdq
	{load} vmovdqu xmm6, xmm12                                   # iform=VMOVDQU_XMMdq_XMMdq_6F
	vmovdqu ymm9, YMMWORD PTR [r15]                              # iform=VMOVDQU_YMMqq_MEMqq
	{vex3} vmovdqu ymm9, YMMWORD PTR [r15]                      # iform=VMOVDQU_YMMqq_MEMqq
	vmovdqu ymm12, YMMWORD PTR [r9*2+0x40]                       # iform=VMOVDQU_YMMqq_MEMqq
	{load} vmovdqu ymm15, ymm1                                   # iform=VMOVDQU_YMMqq_YMMqq_6F
	vpshufd xmm2, XMMWORD PTR [rsi+0x7f], 231                    # iform=VPSHUFD_XMMdq_MEMdq_IMMb
	{vex3} vpshufd xmm2, XMMWORD PTR [rsi+0x7f], 231            # iform=VPSHUFD_XMMdq_MEMdq_IMMb
	vpshufd xmm5, XMMWORD PTR [rax], 12                          # iform=VPSHUFD_XMMdq_MEMdq_IMMb
	vpshufd xmm8, xmm6, 49                                       # iform=VPSHUFD_XMMdq_XMMdq_IMMb
	vpshufd ymm11, YMMWORD PTR [rbp-0x10], 86                    # iform=VPSHUFD_YMMqq_MEMqq_IMMb
	{vex3} vpshufd ymm11, YMMWORD PTR [rbp-0x10], 86            # iform=VPSHUFD_YMMqq_MEMqq_IMMb
	vpshufd ymm14, YMMWORD PTR [rip+0x100], 123                  # iform=VPSHUFD_YMMqq_MEMqq_IMMb
	vpshufd ymm1, ymm11, 160                                     # iform=VPSHUFD_YMMqq_YMMqq_IMMb
	vpshuflw xmm4, XMMWORD PTR [rbx+rcx*8], 197                  # iform=VPSHUFLW_XMMdq_MEMdq_IMMb
	{vex3} vpshuflw xmm4, XMMWORD PTR [rbx+rcx*8], 197          # iform=VPSHUFLW_XMMdq_MEMdq_IMMb
	vpshuflw xmm7, XMMWORD PTR [r15], 234                        # iform=VPSHUFLW_XMMdq_MEMdq_IMMb
	vpshuflw xmm10, xmm0, 15                                     # iform=VPSHUFLW_XMMdq_XMMdq_IMMb
	vpshuflw ymm13, YMMWORD PTR [r8+r11*1-0x80], 52              # iform=VPSHUFLW_YMMqq_MEMqq_IMMb
	{vex3} vpshuflw ymm13, YMMWORD PTR [r8+r11*1-0x80], 52      # iform=VPSHUFLW_YMMqq_MEMqq_IMMb
	vpshuflw ymm0, YMMWORD PTR [rsi+0x7f], 89                    # iform=VPSHUFLW_YMMqq_MEMqq_IMMb
	vpshuflw ymm3, ymm5, 126                                     # iform=VPSHUFLW_YMMqq_YMMqq_IMMb
	vpshufhw xmm6, XMMWORD PTR [rsp+0x8], 163                    # iform=VPSHUFHW_XMMdq_MEMdq_IMMb
	{vex3} vpshufhw xmm6, XMMWORD PTR [rsp+0x8], 163            # iform=VPSHUFHW_XMMdq_MEMdq_IMMb
	vpshufhw xmm9, XMMWORD PTR [rbp-0x10], 200                   # iform=VPSHUFHW_XMMdq_MEMdq_IMMb
	vpshufhw xmm12, xmm10, 237                                   # iform=VPSHUFHW_XMMdq_XMMdq_IMMb
	vpshufhw ymm15, YMMWORD PTR [r12+r13*4+0x12345678], 18       # iform=VPSHUFHW_YMMqq_MEMqq_IMMb
	{vex3} vpshufhw ymm15, YMMWORD PTR [r12+r13*4+0x12345678], 18 # iform=VPSHUFHW_YMMqq_MEMqq_IMMb
	vpshufhw ymm2, YMMWORD PTR [rbx+rcx*8], 55                   # iform=VPSHUFHW_YMMqq_MEMqq_IMMb
	vpshufhw ymm5, ymm15, 92                                     # iform=VPSHUFHW_YMMqq_YMMqq_IMMb
	vpsrlw xmm7, xmm6, 129                                       # iform=VPSRLW_XMMdq_XMMdq_IMMb
	{vex3} vpsrlw xmm7, xmm6, 129                               # iform=VPSRLW_XMMdq_XMMdq_IMMb
	vpsrlw ymm12, ymm13, 166                                     # iform=VPSRLW_YMMqq_YMMqq_IMMb
	vpsraw xmm1, xmm4, 203                                       # iform=VPSRAW_XMMdq_XMMdq_IMMb
	vpsraw ymm6, ymm11, 240                                      # iform=VPSRAW_YMMqq_YMMqq_IMMb
	{vex3} vpsraw ymm6, ymm11, 240                              # iform=VPSRAW_YMMqq_YMMqq_IMMb
	vpsllw xmm11, xmm2, 21                                       # iform=VPSLLW_XMMdq_XMMdq_IMMb
	vpsllw ymm0, ymm9, 58                                        # iform=VPSLLW_YMMqq_YMMqq_IMMb
	vpsrld xmm5, xmm0, 95                                        # iform=VPSRLD_XMMdq_XMMdq_IMMb
	{vex3} vpsrld xmm5, xmm0, 95                                # iform=VPSRLD_XMMdq_XMMdq_IMMb
	vpsrld ymm10, ymm7, 132                                      # iform=VPSRLD_YMMqq_YMMqq_IMMb
	vpsrad xmm15, xmm14, 169                                     # iform=VPSRAD_XMMdq_XMMdq_IMMb
	vpsrad ymm4, ymm5, 206                                       # iform=VPSRAD_YMMqq_YMMqq_IMMb
	{vex3} vpsrad ymm4, ymm5, 206                               # iform=VPSRAD_YMMqq_YMMqq_IMMb
	vpslld xmm9, xmm12, 243                                      # iform=VPSLLD_XMMdq_XMMdq_IMMb
	vpslld ymm14, ymm3, 24                                       # iform=VPSLLD_YMMqq_YMMqq_IMMb
	vpsrlq xmm3, xmm10, 61                                       # iform=VPSRLQ_XMMdq_XMMdq_IMMb
	{vex3} vpsrlq xmm3, xmm10, 61                               # iform=VPSRLQ_XMMdq_XMMdq_IMMb
	vpsrlq ymm8, ymm1, 98                                        # iform=VPSRLQ_YMMqq_YMMqq_IMMb
	vpsrldq xmm13, xmm8, 135                                     # iform=VPSRLDQ_XMMdq_XMMdq_IMMb
	vpsrldq ymm2, ymm15, 172                                     # iform=VPSRLDQ_YMMqq_YMMqq_IMMb
	{vex3} vpsrldq ymm2, ymm15, 172                             # iform=VPSRLDQ_YMMqq_YMMqq_IMMb
	vpsllq xmm7, xmm6, 209                                       # iform=VPSLLQ_XMMdq_XMMdq_IMMb
	vpsllq ymm12, ymm13, 246                                     # iform=VPSLLQ_YMMqq_YMMqq_IMMb
	vpslldq xmm1, xmm4, 27                                       # iform=VPSLLDQ_XMMdq_XMMdq_IMMb
	{vex3} vpslldq xmm1, xmm4, 27                               # iform=VPSLLDQ_XMMdq_XMMdq_IMMb
	vpslldq ymm6, ymm11, 64                                      # iform=VPSLLDQ_YMMqq_YMMqq_IMMb
	vpcmpeqb xmm4, xmm11, XMMWORD PTR [r9*2+0x40]                # iform=VPCMPEQB_XMMdq_XMMdq_MEMdq
	vpcmpeqb xmm7, xmm0, XMMWORD PTR [r8+r11*1-0x80]             # iform=VPCMPEQB_XMMdq_XMMdq_MEMdq
	vpcmpeqb xmm10, xmm5, xmm0                                   # iform=VPCMPEQB_XMMdq_XMMdq_XMMdq
	vpcmpeqb ymm13, ymm10, YMMWORD PTR [rax]                     # iform=VPCMPEQB_YMMqq_YMMqq_MEMqq
	vpcmpeqb ymm0, ymm15, YMMWORD PTR [rsp+0x8]                  # iform=VPCMPEQB_YMMqq_YMMqq_MEMqq
	vpcmpeqb ymm3, ymm4, ymm5                                    # iform=VPCMPEQB_YMMqq_YMMqq_YMMqq
	vpcmpeqw xmm6, xmm9, XMMWORD PTR [rip+0x100]                 # iform=VPCMPEQW_XMMdq_XMMdq_MEMdq
	vpcmpeqw xmm9, xmm14, XMMWORD PTR [r12+r13*4+0x12345678]     # iform=VPCMPEQW_XMMdq_XMMdq_MEMdq
	vpcmpeqw xmm12, xmm3, xmm10                                  # iform=VPCMPEQW_XMMdq_XMMdq_XMMdq
	vpcmpeqw ymm15, ymm8, YMMWORD PTR [r15]                      # iform=VPCMPEQW_YMMqq_YMMqq_MEMqq
	vpcmpeqw ymm2, ymm13, YMMWORD PTR [r9*2+0x40]                # iform=VPCMPEQW_YMMqq_YMMqq_MEMqq
	vpcmpeqw ymm5, ymm2, ymm15                                   # iform=VPCMPEQW_YMMqq_YMMqq_YMMqq
	vpcmpeqd xmm8, xmm7, XMMWORD PTR [rsi+0x7f]                  # iform=VPCMPEQD_XMMdq_XMMdq_MEMdq
	vpcmpeqd xmm11, xmm12, XMMWORD PTR [rax]                     # iform=VPCMPEQD_XMMdq_XMMdq_MEMdq
	vpcmpeqd xmm14, xmm1, xmm4                                   # iform=VPCMPEQD_XMMdq_XMMdq_XMMdq
	vpcmpeqd ymm1, ymm6, YMMWORD PTR [rbp-0x10]                  # iform=VPCMPEQD_YMMqq_YMMqq_MEMqq
	vpcmpeqd ymm4, ymm11, YMMWORD PTR [rip+0x100]                # iform=VPCMPEQD_YMMqq_YMMqq_MEMqq
	vpcmpeqd ymm7, ymm0, ymm9                                    # iform=VPCMPEQD_YMMqq_YMMqq_YMMqq
	vzeroupper                                                   # iform=VZEROUPPER
	vzeroall                                                     # iform=VZEROALL
	vhaddpd xmm0, xmm15, XMMWORD PTR [r9*2+0x40]                 # fail
	vhaddpd xmm3, xmm4, XMMWORD PTR [r8+r11*1-0x80]              # fail
	vhaddpd xmm6, xmm9, xmm12                                    # fail
	vhaddpd ymm9, ymm14, YMMWORD PTR [rax]                       # fail
	vhaddpd ymm12, ymm3, YMMWORD PTR [rsp+0x8]                   # fail
	vhaddpd ymm15, ymm8, ymm1                                    # fail
	vhaddps xmm2, xmm13, XMMWORD PTR [rip+0x100]                 # fail
	vhaddps xmm5, xmm2, XMMWORD PTR [r12+r13*4+0x12345678]       # fail
	vhaddps xmm8, xmm7, xmm6                                     # fail
	vhaddps ymm11, ymm12, YMMWORD PTR [r15]                      # fail
	vhaddps ymm14, ymm1, YMMWORD PTR [r9*2+0x40]                 # fail
	vhaddps ymm1, ymm6, ymm11                                    # fail
	vhsubpd xmm4, xmm11, XMMWORD PTR [rsi+0x7f]                  # fail
	vhsubpd xmm7, xmm0, XMMWORD PTR [rax]                        # fail
	vhsubpd xmm10, xmm5, xmm0                                    # fail
	vhsubpd ymm13, ymm10, YMMWORD PTR [rbp-0x10]                 # fail
	vhsubpd ymm0, ymm15, YMMWORD PTR [rip+0x100]                 # fail
	vhsubpd ymm3, ymm4, ymm5                                     # fail
	vhsubps xmm6, xmm9, XMMWORD PTR [rbx+rcx*8]                  # fail
	vhsubps xmm9, xmm14, XMMWORD PTR [r15]                       # fail
	vhsubps xmm12, xmm3, xmm10                                   # fail
	vhsubps ymm15, ymm8, YMMWORD PTR [r8+r11*1-0x80]             # fail
	vhsubps ymm2, ymm13, YMMWORD PTR [rsi+0x7f]                  # fail
	vhsubps ymm5, ymm2, ymm15                                    # fail
	vmovd DWORD PTR [rsp+0x8], xmm8                              # iform=VMOVD_MEMd_XMMd
	vmovd DWORD PTR [rbp-0x10], xmm11                            # iform=VMOVD_MEMd_XMMd
	vmovd esp, xmm14                                             # iform=VMOVD_GPR32d_XMMd
	{vex3} vmovd esp, xmm14                                     # iform=VMOVD_GPR32d_XMMd
	vmovq r11, xmm1                                              # iform=VMOVQ_GPR64q_XMMq
	vmovq xmm4, QWORD PTR [rbx+rcx*8]                            # iform=VMOVQ_XMMdq_MEMq_7E
	vmovq xmm7, QWORD PTR [r15]                                  # iform=VMOVQ_XMMdq_MEMq_7E
	{load} vmovq xmm10, xmm0                                     # iform=VMOVQ_XMMdq_XMMq_7E
	vmovdqa XMMWORD PTR [r8+r11*1-0x80], xmm13                   # iform=VMOVDQA_MEMdq_XMMdq
	vmovdqa XMMWORD PTR [rsi+0x7f], xmm0                         # iform=VMOVDQA_MEMdq_XMMdq
	{store} vmovdqa xmm5, xmm3                                   # iform=VMOVDQA_XMMdq_XMMdq_7F
	vmovdqa YMMWORD PTR [rsp+0x8], ymm6                          # iform=VMOVDQA_MEMqq_YMMqq
	vmovdqa YMMWORD PTR [rbp-0x10], ymm9                         # iform=VMOVDQA_MEMqq_YMMqq
	{store} vmovdqa ymm10, ymm12                                 # iform=VMOVDQA_YMMqq_YMMqq_7F
	vmovdqu XMMWORD PTR [r12+r13*4+0x12345678], xmm15            # iform=VMOVDQU_MEMdq_XMMdq
	vmovdqu XMMWORD PTR [rbx+rcx*8], xmm2                        # iform=VMOVDQU_MEMdq_XMMdq
	{store} vmovdqu xmm15, xmm5                                  # iform=VMOVDQU_XMMdq_XMMdq_7F
	vmovdqu YMMWORD PTR [r9*2+0x40], ymm8                        # iform=VMOVDQU_MEMqq_YMMqq
	vmovdqu YMMWORD PTR [r8+r11*1-0x80], ymm11                   # iform=VMOVDQU_MEMqq_YMMqq
	{store} vmovdqu ymm4, ymm14                                  # iform=VMOVDQU_YMMqq_YMMqq_7F
	kmovw k1, WORD PTR [rax]                                     # fail
	kmovw k4, WORD PTR [rsp+0x8]                                 # fail
	kmovw k7, k1                                                 # fail
	kmovq k2, QWORD PTR [rip+0x100]                              # fail
	kmovq k5, QWORD PTR [r12+r13*4+0x12345678]                   # fail
	kmovq k0, k6                                                 # fail
	kmovb k3, BYTE PTR [r15]                                     # fail
	kmovb k6, BYTE PTR [r9*2+0x40]                               # fail
	kmovb k1, k3                                                 # fail
	kmovd k4, DWORD PTR [rsi+0x7f]                               # fail
	kmovd k7, DWORD PTR [rax]                                    # fail
	kmovd k2, k0                                                 # fail
	kmovw WORD PTR [rbp-0x10], k5                                # fail
	kmovw WORD PTR [rip+0x100], k0                               # fail
	kmovq QWORD PTR [r12+r13*4+0x12345678], k3                   # fail
	kmovq QWORD PTR [rbx+rcx*8], k6                              # fail
	kmovb BYTE PTR [r15], k1                                     # fail
	kmovb BYTE PTR [r9*2+0x40], k4                               # fail
	kmovd DWORD PTR [r8+r11*1-0x80], k7                          # fail
	kmovd DWORD PTR [rsi+0x7f], k2                               # fail
	kmovw k5, edi                                                # fail
	kmovb k0, r14d                                               # fail
	kmovd k3, ebp                                                # fail
	kmovq k6, r12                                                # fail
	kmovw r9d, k3                                                # fail
	kmovb r12d, k2                                               # fail
	kmovd r15d, k1                                               # fail
	kmovq rdx, k0                                                # fail
	kortestw k5, k7                                              # fail
	kortestq k0, k6                                              # fail
	kortestb k3, k5                                              # fail
	kortestd k6, k4                                              # fail
	ktestw k1, k3                                                # fail
	ktestq k4, k2                                                # fail
	ktestb k7, k1                                                # fail
	ktestd k2, k0                                                # fail
	vldmxcsr DWORD PTR [r15]                                     # iform=VLDMXCSR_MEMd
	vldmxcsr DWORD PTR [r9*2+0x40]                               # iform=VLDMXCSR_MEMd
	vstmxcsr DWORD PTR [r8+r11*1-0x80]                           # iform=VSTMXCSR_MEMd
	vstmxcsr DWORD PTR [rsi+0x7f]                                # iform=VSTMXCSR_MEMd
	vcmpps xmm9, xmm14, XMMWORD PTR [rax], 72                    # iform=VCMPPS_XMMdq_XMMdq_MEMdq_IMMb
	{vex3} vcmpps xmm9, xmm14, XMMWORD PTR [rax], 72            # iform=VCMPPS_XMMdq_XMMdq_MEMdq_IMMb
	vcmpps xmm12, xmm3, XMMWORD PTR [rsp+0x8], 109               # iform=VCMPPS_XMMdq_XMMdq_MEMdq_IMMb
	vcmpps xmm15, xmm8, xmm1, 146                                # iform=VCMPPS_XMMdq_XMMdq_XMMdq_IMMb
	vcmpps ymm2, ymm13, YMMWORD PTR [rip+0x100], 183             # iform=VCMPPS_YMMqq_YMMqq_MEMqq_IMMb
	{vex3} vcmpps ymm2, ymm13, YMMWORD PTR [rip+0x100], 183     # iform=VCMPPS_YMMqq_YMMqq_MEMqq_IMMb
	vcmpps ymm5, ymm2, YMMWORD PTR [r12+r13*4+0x12345678], 220   # iform=VCMPPS_YMMqq_YMMqq_MEMqq_IMMb
	vcmpps ymm8, ymm7, ymm6, 1                                   # iform=VCMPPS_YMMqq_YMMqq_YMMqq_IMMb
	vcmppd xmm11, xmm12, XMMWORD PTR [r15], 38                   # iform=VCMPPD_XMMdq_XMMdq_MEMdq_IMMb
	{vex3} vcmppd xmm11, xmm12, XMMWORD PTR [r15], 38           # iform=VCMPPD_XMMdq_XMMdq_MEMdq_IMMb
	vcmppd xmm14, xmm1, XMMWORD PTR [r9*2+0x40], 75              # iform=VCMPPD_XMMdq_XMMdq_MEMdq_IMMb
	vcmppd xmm1, xmm6, xmm11, 112                                # iform=VCMPPD_XMMdq_XMMdq_XMMdq_IMMb
	vcmppd ymm4, ymm11, YMMWORD PTR [rsi+0x7f], 149              # iform=VCMPPD_YMMqq_YMMqq_MEMqq_IMMb
	{vex3} vcmppd ymm4, ymm11, YMMWORD PTR [rsi+0x7f], 149      # iform=VCMPPD_YMMqq_YMMqq_MEMqq_IMMb
	vcmppd ymm7, ymm0, YMMWORD PTR [rax], 186                    # iform=VCMPPD_YMMqq_YMMqq_MEMqq_IMMb
	vcmppd ymm10, ymm5, ymm0, 223                                # iform=VCMPPD_YMMqq_YMMqq_YMMqq_IMMb
	vcmpsd xmm13, xmm10, QWORD PTR [rbp-0x10], 4                 # iform=VCMPSD_XMMdq_XMMdq_MEMq_IMMb
	{vex3} vcmpsd xmm13, xmm10, QWORD PTR [rbp-0x10], 4         # iform=VCMPSD_XMMdq_XMMdq_MEMq_IMMb
	vcmpsd xmm0, xmm15, QWORD PTR [rip+0x100], 41                # iform=VCMPSD_XMMdq_XMMdq_MEMq_IMMb
	vcmpsd xmm3, xmm4, xmm5, 78                                  # iform=VCMPSD_XMMdq_XMMdq_XMMq_IMMb
	vcmpss xmm6, xmm9, DWORD PTR [rbx+rcx*8], 115                # iform=VCMPSS_XMMdq_XMMdq_MEMd_IMMb
	{vex3} vcmpss xmm6, xmm9, DWORD PTR [rbx+rcx*8], 115        # iform=VCMPSS_XMMdq_XMMdq_MEMd_IMMb
	vcmpss xmm9, xmm14, DWORD PTR [r15], 152                     # iform=VCMPSS_XMMdq_XMMdq_MEMd_IMMb
	vcmpss xmm12, xmm3, xmm10, 189                               # iform=VCMPSS_XMMdq_XMMdq_XMMd_IMMb
	vpinsrw xmm15, xmm8, WORD PTR [r8+r11*1-0x80], 226           # iform=VPINSRW_XMMdq_XMMdq_MEMw_IMMb
	{vex3} vpinsrw xmm15, xmm8, WORD PTR [r8+r11*1-0x80], 226   # iform=VPINSRW_XMMdq_XMMdq_MEMw_IMMb
	vpinsrw xmm2, xmm13, WORD PTR [rsi+0x7f], 7                  # iform=VPINSRW_XMMdq_XMMdq_MEMw_IMMb
	vpinsrw xmm5, xmm2, r15d, 44                                 # iform=VPINSRW_XMMdq_XMMdq_GPR32d_IMMb
	vpextrw r8d, xmm6, 81                                        # iform=VPEXTRW_GPR32d_XMMdq_IMMb_C5
	{vex3} vpextrw r8d, xmm6, 81                                # iform=VPEXTRW_GPR32d_XMMdq_IMMb_C5
	vshufps xmm11, xmm12, XMMWORD PTR [rbp-0x10], 118            # iform=VSHUFPS_XMMdq_XMMdq_MEMdq_IMMb
	vshufps xmm14, xmm1, XMMWORD PTR [rip+0x100], 155            # iform=VSHUFPS_XMMdq_XMMdq_MEMdq_IMMb
	vshufps xmm1, xmm6, xmm11, 192                               # iform=VSHUFPS_XMMdq_XMMdq_XMMdq_IMMb
	{vex3} vshufps xmm1, xmm6, xmm11, 192                       # iform=VSHUFPS_XMMdq_XMMdq_XMMdq_IMMb
	vshufps ymm4, ymm11, YMMWORD PTR [rbx+rcx*8], 229            # iform=VSHUFPS_YMMqq_YMMqq_MEMqq_IMMb
	vshufps ymm7, ymm0, YMMWORD PTR [r15], 10                    # iform=VSHUFPS_YMMqq_YMMqq_MEMqq_IMMb
	vshufps ymm10, ymm5, ymm0, 47                                # iform=VSHUFPS_YMMqq_YMMqq_YMMqq_IMMb
	{vex3} vshufps ymm10, ymm5, ymm0, 47                        # iform=VSHUFPS_YMMqq_YMMqq_YMMqq_IMMb
	vshufpd xmm13, xmm10, XMMWORD PTR [r8+r11*1-0x80], 84        # iform=VSHUFPD_XMMdq_XMMdq_MEMdq_IMMb
	vshufpd xmm0, xmm15, XMMWORD PTR [rsi+0x7f], 121             # iform=VSHUFPD_XMMdq_XMMdq_MEMdq_IMMb
	vshufpd xmm3, xmm4, xmm5, 158                                # iform=VSHUFPD_XMMdq_XMMdq_XMMdq_IMMb
	{vex3} vshufpd xmm3, xmm4, xmm5, 158                        # iform=VSHUFPD_XMMdq_XMMdq_XMMdq_IMMb
	vshufpd ymm6, ymm9, YMMWORD PTR [rsp+0x8], 195               # iform=VSHUFPD_YMMqq_YMMqq_MEMqq_IMMb
	vshufpd ymm9, ymm14, YMMWORD PTR [rbp-0x10], 232             # iform=VSHUFPD_YMMqq_YMMqq_MEMqq_IMMb
	vshufpd ymm12, ymm3, ymm10, 13                               # iform=VSHUFPD_YMMqq_YMMqq_YMMqq_IMMb
	{vex3} vshufpd ymm12, ymm3, ymm10, 13                       # iform=VSHUFPD_YMMqq_YMMqq_YMMqq_IMMb
	vaddsubpd xmm15, xmm8, XMMWORD PTR [r12+r13*4+0x12345678]    # fail
	vaddsubpd xmm2, xmm13, XMMWORD PTR [rbx+rcx*8]               # fail
	vaddsubpd xmm5, xmm2, xmm15                                  # fail
	vaddsubpd ymm8, ymm7, YMMWORD PTR [r9*2+0x40]                # fail
	vaddsubpd ymm11, ymm12, YMMWORD PTR [r8+r11*1-0x80]          # fail
	vaddsubpd ymm14, ymm1, ymm4                                  # fail
	vaddsubps xmm1, xmm6, XMMWORD PTR [rax]                      # fail
	vaddsubps xmm4, xmm11, XMMWORD PTR [rsp+0x8]                 # fail
	vaddsubps xmm7, xmm0, xmm9                                   # fail
	vaddsubps ymm10, ymm5, YMMWORD PTR [rip+0x100]               # fail
	vaddsubps ymm13, ymm10, YMMWORD PTR [r12+r13*4+0x12345678]   # fail
	vaddsubps ymm0, ymm15, ymm14                                 # fail
	vpsrlw xmm3, xmm4, XMMWORD PTR [r15]                         # fail
	vpsrlw xmm6, xmm9, XMMWORD PTR [r9*2+0x40]                   # fail
	vpsrlw xmm9, xmm14, xmm3                                     # fail
	vpsrlw ymm12, ymm3, XMMWORD PTR [rsi+0x7f]                   # fail
	vpsrlw ymm15, ymm8, XMMWORD PTR [rax]                        # fail
	vpsrlw ymm2, ymm13, xmm8                                     # fail
	vpsrld xmm5, xmm2, XMMWORD PTR [rbp-0x10]                    # fail
	vpsrld xmm8, xmm7, XMMWORD PTR [rip+0x100]                   # fail
	vpsrld xmm11, xmm12, xmm13                                   # fail
	vpsrld ymm14, ymm1, XMMWORD PTR [rbx+rcx*8]                  # fail
	vpsrld ymm1, ymm6, XMMWORD PTR [r15]                         # fail
	vpsrld ymm4, ymm11, xmm2                                     # fail
	vpsrlq xmm7, xmm0, XMMWORD PTR [r8+r11*1-0x80]               # fail
	vpsrlq xmm10, xmm5, XMMWORD PTR [rsi+0x7f]                   # fail
	vpsrlq xmm13, xmm10, xmm7                                    # fail
	vpsrlq ymm0, ymm15, XMMWORD PTR [rsp+0x8]                    # fail
	vpsrlq ymm3, ymm4, XMMWORD PTR [rbp-0x10]                    # fail
	vpsrlq ymm6, ymm9, xmm12                                     # fail
	vpaddq xmm9, xmm14, XMMWORD PTR [r12+r13*4+0x12345678]       # iform=VPADDQ_XMMdq_XMMdq_MEMdq
	vpaddq xmm12, xmm3, XMMWORD PTR [rbx+rcx*8]                  # iform=VPADDQ_XMMdq_XMMdq_MEMdq
	vpaddq xmm15, xmm8, xmm1                                     # iform=VPADDQ_XMMdq_XMMdq_XMMdq
	{vex3} vpaddq xmm15, xmm8, xmm1                             # iform=VPADDQ_XMMdq_XMMdq_XMMdq
	vpaddq ymm2, ymm13, YMMWORD PTR [r9*2+0x40]                  # iform=VPADDQ_YMMqq_YMMqq_MEMqq
	vpaddq ymm5, ymm2, YMMWORD PTR [r8+r11*1-0x80]               # iform=VPADDQ_YMMqq_YMMqq_MEMqq
	vpaddq ymm8, ymm7, ymm6                                      # iform=VPADDQ_YMMqq_YMMqq_YMMqq
	{vex3} vpaddq ymm8, ymm7, ymm6                              # iform=VPADDQ_YMMqq_YMMqq_YMMqq
	vpmullw xmm11, xmm12, XMMWORD PTR [rax]                      # iform=VPMULLW_XMMdq_XMMdq_MEMdq
	vpmullw xmm14, xmm1, XMMWORD PTR [rsp+0x8]                   # iform=VPMULLW_XMMdq_XMMdq_MEMdq
	vpmullw xmm1, xmm6, xmm11                                    # iform=VPMULLW_XMMdq_XMMdq_XMMdq
	{vex3} vpmullw xmm1, xmm6, xmm11                            # iform=VPMULLW_XMMdq_XMMdq_XMMdq
	vpmullw ymm4, ymm11, YMMWORD PTR [rip+0x100]                 # iform=VPMULLW_YMMqq_YMMqq_MEMqq
	vpmullw ymm7, ymm0, YMMWORD PTR [r12+r13*4+0x12345678]       # iform=VPMULLW_YMMqq_YMMqq_MEMqq
	vpmullw ymm10, ymm5, ymm0                                    # iform=VPMULLW_YMMqq_YMMqq_YMMqq
	{vex3} vpmullw ymm10, ymm5, ymm0                            # iform=VPMULLW_YMMqq_YMMqq_YMMqq
	vmovq QWORD PTR [r15], xmm13                                 # iform=VMOVQ_MEMq_XMMq_D6
	vmovq QWORD PTR [r9*2+0x40], xmm0                            # iform=VMOVQ_MEMq_XMMq_D6
	{store} vmovq xmm5, xmm3                                     # iform=VMOVQ_XMMdq_XMMq_D6
	{vex3} {store} vmovq xmm5, xmm3                             # iform=VMOVQ_XMMdq_XMMq_D6
	vpmovmskb esi, xmm12                                         # iform=VPMOVMSKB_GPR32d_XMMdq
	vpmovmskb r9d, ymm3                                          # iform=VPMOVMSKB_GPR32d_YMMqq
	vpsubusb xmm12, xmm3, XMMWORD PTR [rsp+0x8]                  # fail
	vpsubusb xmm15, xmm8, XMMWORD PTR [rbp-0x10]                 # fail
	vpsubusb xmm2, xmm13, xmm8                                   # fail
	vpsubusb ymm5, ymm2, YMMWORD PTR [r12+r13*4+0x12345678]      # fail
	vpsubusb ymm8, ymm7, YMMWORD PTR [rbx+rcx*8]                 # fail
	vpsubusb ymm11, ymm12, ymm13                                 # fail
	vpsubusw xmm14, xmm1, XMMWORD PTR [r9*2+0x40]                # fail
	vpsubusw xmm1, xmm6, XMMWORD PTR [r8+r11*1-0x80]             # fail
	vpsubusw xmm4, xmm11, xmm2                                   # fail
	vpsubusw ymm7, ymm0, YMMWORD PTR [rax]                       # fail
	vpsubusw ymm10, ymm5, YMMWORD PTR [rsp+0x8]                  # fail
	vpsubusw ymm13, ymm10, ymm7                                  # fail
	vpminub xmm0, xmm15, XMMWORD PTR [rip+0x100]                 # fail
	vpminub xmm3, xmm4, XMMWORD PTR [r12+r13*4+0x12345678]       # fail
	vpminub xmm6, xmm9, xmm12                                    # fail
	vpminub ymm9, ymm14, YMMWORD PTR [r15]                       # fail
	vpminub ymm12, ymm3, YMMWORD PTR [r9*2+0x40]                 # fail
	vpminub ymm15, ymm8, ymm1                                    # fail
	vpand xmm2, xmm13, XMMWORD PTR [rsi+0x7f]                    # iform=VPAND_XMMdq_XMMdq_MEMdq
	{vex3} vpand xmm2, xmm13, XMMWORD PTR [rsi+0x7f]            # iform=VPAND_XMMdq_XMMdq_MEMdq
	vpand xmm5, xmm2, XMMWORD PTR [rax]                          # iform=VPAND_XMMdq_XMMdq_MEMdq
	vpand xmm8, xmm7, xmm6                                       # iform=VPAND_XMMdq_XMMdq_XMMdq
	vpand ymm11, ymm12, YMMWORD PTR [rbp-0x10]                   # iform=VPAND_YMMqq_YMMqq_MEMqq
	{vex3} vpand ymm11, ymm12, YMMWORD PTR [rbp-0x10]           # iform=VPAND_YMMqq_YMMqq_MEMqq
	vpand ymm14, ymm1, YMMWORD PTR [rip+0x100]                   # iform=VPAND_YMMqq_YMMqq_MEMqq
	vpand ymm1, ymm6, ymm11                                      # iform=VPAND_YMMqq_YMMqq_YMMqq
	vpaddusb xmm4, xmm11, XMMWORD PTR [rbx+rcx*8]                # fail
	vpaddusb xmm7, xmm0, XMMWORD PTR [r15]                       # fail
	vpaddusb xmm10, xmm5, xmm0                                   # fail
	vpaddusb ymm13, ymm10, YMMWORD PTR [r8+r11*1-0x80]           # fail
	vpaddusb ymm0, ymm15, YMMWORD PTR [rsi+0x7f]                 # fail
	vpaddusb ymm3, ymm4, ymm5                                    # fail
	vpaddusw xmm6, xmm9, XMMWORD PTR [rsp+0x8]                   # fail
	vpaddusw xmm9, xmm14, XMMWORD PTR [rbp-0x10]                 # fail
	vpaddusw xmm12, xmm3, xmm10                                  # fail
	vpaddusw ymm15, ymm8, YMMWORD PTR [r12+r13*4+0x12345678]     # fail
	vpaddusw ymm2, ymm13, YMMWORD PTR [rbx+rcx*8]                # fail
	vpaddusw ymm5, ymm2, ymm15                                   # fail
	vpmaxub xmm8, xmm7, XMMWORD PTR [r9*2+0x40]                  # fail
	vpmaxub xmm11, xmm12, XMMWORD PTR [r8+r11*1-0x80]            # fail
	vpmaxub xmm14, xmm1, xmm4                                    # fail
	vpmaxub ymm1, ymm6, YMMWORD PTR [rax]                        # fail
	vpmaxub ymm4, ymm11, YMMWORD PTR [rsp+0x8]                   # fail
	vpmaxub ymm7, ymm0, ymm9                                     # fail
	vpandn xmm10, xmm5, XMMWORD PTR [rip+0x100]                  # iform=VPANDN_XMMdq_XMMdq_MEMdq
	{vex3} vpandn xmm10, xmm5, XMMWORD PTR [rip+0x100]          # iform=VPANDN_XMMdq_XMMdq_MEMdq
	vpandn xmm13, xmm10, XMMWORD PTR [r12+r13*4+0x12345678]      # iform=VPANDN_XMMdq_XMMdq_MEMdq
	vpandn xmm0, xmm15, xmm14                                    # iform=VPANDN_XMMdq_XMMdq_XMMdq
	vpandn ymm3, ymm4, YMMWORD PTR [r15]                         # iform=VPANDN_YMMqq_YMMqq_MEMqq
	{vex3} vpandn ymm3, ymm4, YMMWORD PTR [r15]                 # iform=VPANDN_YMMqq_YMMqq_MEMqq
	vpandn ymm6, ymm9, YMMWORD PTR [r9*2+0x40]                   # iform=VPANDN_YMMqq_YMMqq_MEMqq
	vpandn ymm9, ymm14, ymm3                                     # iform=VPANDN_YMMqq_YMMqq_YMMqq
	vpavgb xmm12, xmm3, XMMWORD PTR [rsi+0x7f]                   # fail
	vpavgb xmm15, xmm8, XMMWORD PTR [rax]                        # fail
	vpavgb xmm2, xmm13, xmm8                                     # fail
	vpavgb ymm5, ymm2, YMMWORD PTR [rbp-0x10]                    # fail
	vpavgb ymm8, ymm7, YMMWORD PTR [rip+0x100]                   # fail
	vpavgb ymm11, ymm12, ymm13                                   # fail
	vpsraw xmm14, xmm1, XMMWORD PTR [rbx+rcx*8]                  # fail
	vpsraw xmm1, xmm6, XMMWORD PTR [r15]                         # fail
	vpsraw xmm4, xmm11, xmm2                                     # fail
	vpsraw ymm7, ymm0, XMMWORD PTR [r8+r11*1-0x80]               # fail
	vpsraw ymm10, ymm5, XMMWORD PTR [rsi+0x7f]                   # fail
	vpsraw ymm13, ymm10, xmm7                                    # fail
	vpsrad xmm0, xmm15, XMMWORD PTR [rsp+0x8]                    # fail
	vpsrad xmm3, xmm4, XMMWORD PTR [rbp-0x10]                    # fail
	vpsrad xmm6, xmm9, xmm12                                     # fail
	vpsrad ymm9, ymm14, XMMWORD PTR [r12+r13*4+0x12345678]       # fail
	vpsrad ymm12, ymm3, XMMWORD PTR [rbx+rcx*8]                  # fail
	vpsrad ymm15, ymm8, xmm1                                     # fail
	vpavgw xmm2, xmm13, XMMWORD PTR [r9*2+0x40]                  # fail
	vpavgw xmm5, xmm2, XMMWORD PTR [r8+r11*1-0x80]               # fail
	vpavgw xmm8, xmm7, xmm6                                      # fail
	vpavgw ymm11, ymm12, YMMWORD PTR [rax]                       # fail
	vpavgw ymm14, ymm1, YMMWORD PTR [rsp+0x8]                    # fail
	vpavgw ymm1, ymm6, ymm11                                     # fail
	vpmulhuw xmm4, xmm11, XMMWORD PTR [rip+0x100]                # fail
	vpmulhuw xmm7, xmm0, XMMWORD PTR [r12+r13*4+0x12345678]      # fail
	vpmulhuw xmm10, xmm5, xmm0                                   # fail
	vpmulhuw ymm13, ymm10, YMMWORD PTR [r15]                     # fail
	vpmulhuw ymm0, ymm15, YMMWORD PTR [r9*2+0x40]                # fail
	vpmulhuw ymm3, ymm4, ymm5                                    # fail
	vpmulhw xmm6, xmm9, XMMWORD PTR [rsi+0x7f]                   # fail
	vpmulhw xmm9, xmm14, XMMWORD PTR [rax]                       # fail
	vpmulhw xmm12, xmm3, xmm10                                   # fail
	vpmulhw ymm15, ymm8, YMMWORD PTR [rbp-0x10]                  # fail
	vpmulhw ymm2, ymm13, YMMWORD PTR [rip+0x100]                 # fail
	vpmulhw ymm5, ymm2, ymm15                                    # fail
	vcvttpd2dq xmm8, XMMWORD PTR [rbx+rcx*8]                     # fail
	vcvttpd2dq xmm11, XMMWORD PTR [r15]                          # fail
	vcvttpd2dq xmm14, xmm4                                       # fail
	vcvttpd2dq xmm1, YMMWORD PTR [r8+r11*1-0x80]                 # fail
	vcvttpd2dq xmm4, YMMWORD PTR [rsi+0x7f]                      # fail
	vcvttpd2dq xmm7, ymm9                                        # fail
	vcvtpd2dq xmm10, XMMWORD PTR [rsp+0x8]                       # fail
	vcvtpd2dq xmm13, XMMWORD PTR [rbp-0x10]                      # fail
	vcvtpd2dq xmm0, xmm14                                        # fail
	vcvtpd2dq xmm3, YMMWORD PTR [r12+r13*4+0x12345678]           # fail
	vcvtpd2dq xmm6, YMMWORD PTR [rbx+rcx*8]                      # fail
	vcvtpd2dq xmm9, ymm3                                         # fail
	vcvtdq2pd xmm12, QWORD PTR [r9*2+0x40]                       # fail
	vcvtdq2pd xmm15, QWORD PTR [r8+r11*1-0x80]                   # fail
	vcvtdq2pd xmm2, xmm8                                         # fail
	vcvtdq2pd ymm5, XMMWORD PTR [rax]                            # fail
	vcvtdq2pd ymm8, XMMWORD PTR [rsp+0x8]                        # fail
	vcvtdq2pd ymm11, xmm13                                       # fail
	vmovntdq XMMWORD PTR [rip+0x100], xmm14                      # fail
	vmovntdq XMMWORD PTR [r12+r13*4+0x12345678], xmm1            # fail
	vmovntdq YMMWORD PTR [rbx+rcx*8], ymm4                       # fail
	vmovntdq YMMWORD PTR [r15], ymm7                             # fail
	vpsubsb xmm10, xmm5, XMMWORD PTR [r9*2+0x40]                 # fail
	vpsubsb xmm13, xmm10, XMMWORD PTR [r8+r11*1-0x80]            # fail
	vpsubsb xmm0, xmm15, xmm14                                   # fail
	vpsubsb ymm3, ymm4, YMMWORD PTR [rax]                        # fail
	vpsubsb ymm6, ymm9, YMMWORD PTR [rsp+0x8]                    # fail
	vpsubsb ymm9, ymm14, ymm3                                    # fail
	vpsubsw xmm12, xmm3, XMMWORD PTR [rip+0x100]                 # fail
	vpsubsw xmm15, xmm8, XMMWORD PTR [r12+r13*4+0x12345678]      # fail
	vpsubsw xmm2, xmm13, xmm8                                    # fail
	vpsubsw ymm5, ymm2, YMMWORD PTR [r15]                        # fail
	vpsubsw ymm8, ymm7, YMMWORD PTR [r9*2+0x40]                  # fail
	vpsubsw ymm11, ymm12, ymm13                                  # fail
	vpminsw xmm14, xmm1, XMMWORD PTR [rsi+0x7f]                  # fail
	vpminsw xmm1, xmm6, XMMWORD PTR [rax]                        # fail
	vpminsw xmm4, xmm11, xmm2                                    # fail
	vpminsw ymm7, ymm0, YMMWORD PTR [rbp-0x10]                   # fail
	vpminsw ymm10, ymm5, YMMWORD PTR [rip+0x100]                 # fail
	vpminsw ymm13, ymm10, ymm7                                   # fail
	vpor xmm0, xmm15, XMMWORD PTR [rbx+rcx*8]                    # iform=VPOR_XMMdq_XMMdq_MEMdq
	vpor xmm3, xmm4, XMMWORD PTR [r15]                           # iform=VPOR_XMMdq_XMMdq_MEMdq
	vpor xmm6, xmm9, xmm12                                       # iform=VPOR_XMMdq_XMMdq_XMMdq
	{vex3} vpor xmm6, xmm9, xmm12                               # iform=VPOR_XMMdq_XMMdq_XMMdq
	vpor ymm9, ymm14, YMMWORD PTR [r8+r11*1-0x80]                # iform=VPOR_YMMqq_YMMqq_MEMqq
	vpor ymm12, ymm3, YMMWORD PTR [rsi+0x7f]                     # iform=VPOR_YMMqq_YMMqq_MEMqq
	vpor ymm15, ymm8, ymm1                                       # iform=VPOR_YMMqq_YMMqq_YMMqq
	{vex3} vpor ymm15, ymm8, ymm1                               # iform=VPOR_YMMqq_YMMqq_YMMqq
	vpaddsb xmm2, xmm13, XMMWORD PTR [rsp+0x8]                   # fail
	vpaddsb xmm5, xmm2, XMMWORD PTR [rbp-0x10]                   # fail
	vpaddsb xmm8, xmm7, xmm6                                     # fail
	vpaddsb ymm11, ymm12, YMMWORD PTR [r12+r13*4+0x12345678]     # fail
	vpaddsb ymm14, ymm1, YMMWORD PTR [rbx+rcx*8]                 # fail
	vpaddsb ymm1, ymm6, ymm11                                    # fail
	vpaddsw xmm4, xmm11, XMMWORD PTR [r9*2+0x40]                 # fail
	vpaddsw xmm7, xmm0, XMMWORD PTR [r8+r11*1-0x80]              # fail
	vpaddsw xmm10, xmm5, xmm0                                    # fail
	vpaddsw ymm13, ymm10, YMMWORD PTR [rax]                      # fail
	vpaddsw ymm0, ymm15, YMMWORD PTR [rsp+0x8]                   # fail
	vpaddsw ymm3, ymm4, ymm5                                     # fail
	vpmaxsw xmm6, xmm9, XMMWORD PTR [rip+0x100]                  # fail
	vpmaxsw xmm9, xmm14, XMMWORD PTR [r12+r13*4+0x12345678]      # fail
	vpmaxsw xmm12, xmm3, xmm10                                   # fail
	vpmaxsw ymm15, ymm8, YMMWORD PTR [r15]                       # fail
	vpmaxsw ymm2, ymm13, YMMWORD PTR [r9*2+0x40]                 # fail
	vpmaxsw ymm5, ymm2, ymm15                                    # fail
	vpxor xmm8, xmm7, XMMWORD PTR [rsi+0x7f]                     # iform=VPXOR_XMMdq_XMMdq_MEMdq
	vpxor xmm11, xmm12, XMMWORD PTR [rax]                        # iform=VPXOR_XMMdq_XMMdq_MEMdq
	vpxor xmm14, xmm1, xmm4                                      # iform=VPXOR_XMMdq_XMMdq_XMMdq
	{vex3} vpxor xmm14, xmm1, xmm4                              # iform=VPXOR_XMMdq_XMMdq_XMMdq
	vpxor ymm1, ymm6, YMMWORD PTR [rbp-0x10]                     # iform=VPXOR_YMMqq_YMMqq_MEMqq
	vpxor ymm4, ymm11, YMMWORD PTR [rip+0x100]                   # iform=VPXOR_YMMqq_YMMqq_MEMqq
	vpxor ymm7, ymm0, ymm9                                       # iform=VPXOR_YMMqq_YMMqq_YMMqq
	{vex3} vpxor ymm7, ymm0, ymm9                               # iform=VPXOR_YMMqq_YMMqq_YMMqq
	vlddqu xmm10, XMMWORD PTR [rbx+rcx*8]                        # iform=VLDDQU_XMMdq_MEMdq
	vlddqu xmm13, XMMWORD PTR [r15]                              # iform=VLDDQU_XMMdq_MEMdq
	vlddqu ymm0, YMMWORD PTR [r9*2+0x40]                         # iform=VLDDQU_YMMqq_MEMqq
	{vex3} vlddqu ymm0, YMMWORD PTR [r9*2+0x40]                 # iform=VLDDQU_YMMqq_MEMqq
	vlddqu ymm3, YMMWORD PTR [r8+r11*1-0x80]                     # iform=VLDDQU_YMMqq_MEMqq
	vpsllw xmm6, xmm9, XMMWORD PTR [rsi+0x7f]                    # fail
	vpsllw xmm9, xmm14, XMMWORD PTR [rax]                        # fail
	vpsllw xmm12, xmm3, xmm10                                    # fail
	vpsllw ymm15, ymm8, XMMWORD PTR [rbp-0x10]                   # fail
	vpsllw ymm2, ymm13, XMMWORD PTR [rip+0x100]                  # fail
	vpsllw ymm5, ymm2, xmm15                                     # fail
	vpslld xmm8, xmm7, XMMWORD PTR [rbx+rcx*8]                   # fail
	vpslld xmm11, xmm12, XMMWORD PTR [r15]                       # fail
	vpslld xmm14, xmm1, xmm4                                     # fail
	vpslld ymm1, ymm6, XMMWORD PTR [r8+r11*1-0x80]               # fail
	vpslld ymm4, ymm11, XMMWORD PTR [rsi+0x7f]                   # fail
	vpslld ymm7, ymm0, xmm9                                      # fail
	vpsllq xmm10, xmm5, XMMWORD PTR [rsp+0x8]                    # fail
	vpsllq xmm13, xmm10, XMMWORD PTR [rbp-0x10]                  # fail
	vpsllq xmm0, xmm15, xmm14                                    # fail
	vpsllq ymm3, ymm4, XMMWORD PTR [r12+r13*4+0x12345678]        # fail
	vpsllq ymm6, ymm9, XMMWORD PTR [rbx+rcx*8]                   # fail
	vpsllq ymm9, ymm14, xmm3                                     # fail
	vpmuludq xmm12, xmm3, XMMWORD PTR [r9*2+0x40]                # iform=VPMULUDQ_XMMdq_XMMdq_MEMdq
	vpmuludq xmm15, xmm8, XMMWORD PTR [r8+r11*1-0x80]            # iform=VPMULUDQ_XMMdq_XMMdq_MEMdq
	vpmuludq xmm2, xmm13, xmm8                                   # iform=VPMULUDQ_XMMdq_XMMdq_XMMdq
	vpmuludq ymm5, ymm2, YMMWORD PTR [rax]                       # iform=VPMULUDQ_YMMqq_YMMqq_MEMqq
	vpmuludq ymm8, ymm7, YMMWORD PTR [rsp+0x8]                   # iform=VPMULUDQ_YMMqq_YMMqq_MEMqq
	vpmuludq ymm11, ymm12, ymm13                                 # iform=VPMULUDQ_YMMqq_YMMqq_YMMqq
	vpmaddwd xmm14, xmm1, XMMWORD PTR [rip+0x100]                # fail
	vpmaddwd xmm1, xmm6, XMMWORD PTR [r12+r13*4+0x12345678]      # fail
	vpmaddwd xmm4, xmm11, xmm2                                   # fail
	vpmaddwd ymm7, ymm0, YMMWORD PTR [r15]                       # fail
	vpmaddwd ymm10, ymm5, YMMWORD PTR [r9*2+0x40]                # fail
	vpmaddwd ymm13, ymm10, ymm7                                  # fail
	vpsadbw xmm0, xmm15, XMMWORD PTR [rsi+0x7f]                  # fail
	vpsadbw xmm3, xmm4, XMMWORD PTR [rax]                        # fail
	vpsadbw xmm6, xmm9, xmm12                                    # fail
	vpsadbw ymm9, ymm14, YMMWORD PTR [rbp-0x10]                  # fail
	vpsadbw ymm12, ymm3, YMMWORD PTR [rip+0x100]                 # fail
	vpsadbw ymm15, ymm8, ymm1                                    # fail
	vmaskmovdqu xmm2, xmm8                                       # iform=VMASKMOVDQU_XMMdq_XMMdq
	vpsubb xmm5, xmm2, XMMWORD PTR [r15]                         # iform=VPSUBB_XMMdq_XMMdq_MEMdq
	{vex3} vpsubb xmm5, xmm2, XMMWORD PTR [r15]                 # iform=VPSUBB_XMMdq_XMMdq_MEMdq
	vpsubb xmm8, xmm7, XMMWORD PTR [r9*2+0x40]                   # iform=VPSUBB_XMMdq_XMMdq_MEMdq
	vpsubb xmm11, xmm12, xmm13                                   # iform=VPSUBB_XMMdq_XMMdq_XMMdq
	vpsubb ymm14, ymm1, YMMWORD PTR [rsi+0x7f]                   # iform=VPSUBB_YMMqq_YMMqq_MEMqq
	{vex3} vpsubb ymm14, ymm1, YMMWORD PTR [rsi+0x7f]           # iform=VPSUBB_YMMqq_YMMqq_MEMqq
	vpsubb ymm1, ymm6, YMMWORD PTR [rax]                         # iform=VPSUBB_YMMqq_YMMqq_MEMqq
	vpsubb ymm4, ymm11, ymm2                                     # iform=VPSUBB_YMMqq_YMMqq_YMMqq
	vpsubw xmm7, xmm0, XMMWORD PTR [rbp-0x10]                    # iform=VPSUBW_XMMdq_XMMdq_MEMdq
	{vex3} vpsubw xmm7, xmm0, XMMWORD PTR [rbp-0x10]            # iform=VPSUBW_XMMdq_XMMdq_MEMdq
	vpsubw xmm10, xmm5, XMMWORD PTR [rip+0x100]                  # iform=VPSUBW_XMMdq_XMMdq_MEMdq
	vpsubw xmm13, xmm10, xmm7                                    # iform=VPSUBW_XMMdq_XMMdq_XMMdq
	vpsubw ymm0, ymm15, YMMWORD PTR [rbx+rcx*8]                  # iform=VPSUBW_YMMqq_YMMqq_MEMqq
	{vex3} vpsubw ymm0, ymm15, YMMWORD PTR [rbx+rcx*8]          # iform=VPSUBW_YMMqq_YMMqq_MEMqq
	vpsubw ymm3, ymm4, YMMWORD PTR [r15]                         # iform=VPSUBW_YMMqq_YMMqq_MEMqq
	vpsubw ymm6, ymm9, ymm12                                     # iform=VPSUBW_YMMqq_YMMqq_YMMqq
	vpsubd xmm9, xmm14, XMMWORD PTR [r8+r11*1-0x80]              # iform=VPSUBD_XMMdq_XMMdq_MEMdq
	{vex3} vpsubd xmm9, xmm14, XMMWORD PTR [r8+r11*1-0x80]      # iform=VPSUBD_XMMdq_XMMdq_MEMdq
	vpsubd xmm12, xmm3, XMMWORD PTR [rsi+0x7f]                   # iform=VPSUBD_XMMdq_XMMdq_MEMdq
	vpsubd xmm15, xmm8, xmm1                                     # iform=VPSUBD_XMMdq_XMMdq_XMMdq
	vpsubd ymm2, ymm13, YMMWORD PTR [rsp+0x8]                    # iform=VPSUBD_YMMqq_YMMqq_MEMqq
	{vex3} vpsubd ymm2, ymm13, YMMWORD PTR [rsp+0x8]            # iform=VPSUBD_YMMqq_YMMqq_MEMqq
	vpsubd ymm5, ymm2, YMMWORD PTR [rbp-0x10]                    # iform=VPSUBD_YMMqq_YMMqq_MEMqq
	vpsubd ymm8, ymm7, ymm6                                      # iform=VPSUBD_YMMqq_YMMqq_YMMqq
	vpsubq xmm11, xmm12, XMMWORD PTR [r12+r13*4+0x12345678]      # iform=VPSUBQ_XMMdq_XMMdq_MEMdq
	{vex3} vpsubq xmm11, xmm12, XMMWORD PTR [r12+r13*4+0x12345678] # iform=VPSUBQ_XMMdq_XMMdq_MEMdq
	vpsubq xmm14, xmm1, XMMWORD PTR [rbx+rcx*8]                  # iform=VPSUBQ_XMMdq_XMMdq_MEMdq
	vpsubq xmm1, xmm6, xmm11                                     # iform=VPSUBQ_XMMdq_XMMdq_XMMdq
	vpsubq ymm4, ymm11, YMMWORD PTR [r9*2+0x40]                  # iform=VPSUBQ_YMMqq_YMMqq_MEMqq
	{vex3} vpsubq ymm4, ymm11, YMMWORD PTR [r9*2+0x40]          # iform=VPSUBQ_YMMqq_YMMqq_MEMqq
	vpsubq ymm7, ymm0, YMMWORD PTR [r8+r11*1-0x80]               # iform=VPSUBQ_YMMqq_YMMqq_MEMqq
	vpsubq ymm10, ymm5, ymm0                                     # iform=VPSUBQ_YMMqq_YMMqq_YMMqq
	vpaddb xmm13, xmm10, XMMWORD PTR [rax]                       # iform=VPADDB_XMMdq_XMMdq_MEMdq
	{vex3} vpaddb xmm13, xmm10, XMMWORD PTR [rax]               # iform=VPADDB_XMMdq_XMMdq_MEMdq
	vpaddb xmm0, xmm15, XMMWORD PTR [rsp+0x8]                    # iform=VPADDB_XMMdq_XMMdq_MEMdq
	vpaddb xmm3, xmm4, xmm5                                      # iform=VPADDB_XMMdq_XMMdq_XMMdq
	vpaddb ymm6, ymm9, YMMWORD PTR [rip+0x100]                   # iform=VPADDB_YMMqq_YMMqq_MEMqq
	{vex3} vpaddb ymm6, ymm9, YMMWORD PTR [rip+0x100]           # iform=VPADDB_YMMqq_YMMqq_MEMqq
	vpaddb ymm9, ymm14, YMMWORD PTR [r12+r13*4+0x12345678]       # iform=VPADDB_YMMqq_YMMqq_MEMqq
	vpaddb ymm12, ymm3, ymm10                                    # iform=VPADDB_YMMqq_YMMqq_YMMqq
	vpaddw xmm15, xmm8, XMMWORD PTR [r15]                        # iform=VPADDW_XMMdq_XMMdq_MEMdq
	{vex3} vpaddw xmm15, xmm8, XMMWORD PTR [r15]                # iform=VPADDW_XMMdq_XMMdq_MEMdq
	vpaddw xmm2, xmm13, XMMWORD PTR [r9*2+0x40]                  # iform=VPADDW_XMMdq_XMMdq_MEMdq
	vpaddw xmm5, xmm2, xmm15                                     # iform=VPADDW_XMMdq_XMMdq_XMMdq
	vpaddw ymm8, ymm7, YMMWORD PTR [rsi+0x7f]                    # iform=VPADDW_YMMqq_YMMqq_MEMqq
	{vex3} vpaddw ymm8, ymm7, YMMWORD PTR [rsi+0x7f]            # iform=VPADDW_YMMqq_YMMqq_MEMqq
	vpaddw ymm11, ymm12, YMMWORD PTR [rax]                       # iform=VPADDW_YMMqq_YMMqq_MEMqq
	vpaddw ymm14, ymm1, ymm4                                     # iform=VPADDW_YMMqq_YMMqq_YMMqq
	vpaddd xmm1, xmm6, XMMWORD PTR [rbp-0x10]                    # iform=VPADDD_XMMdq_XMMdq_MEMdq
	{vex3} vpaddd xmm1, xmm6, XMMWORD PTR [rbp-0x10]            # iform=VPADDD_XMMdq_XMMdq_MEMdq
	vpaddd xmm4, xmm11, XMMWORD PTR [rip+0x100]                  # iform=VPADDD_XMMdq_XMMdq_MEMdq
	vpaddd xmm7, xmm0, xmm9                                      # iform=VPADDD_XMMdq_XMMdq_XMMdq
	vpaddd ymm10, ymm5, YMMWORD PTR [rbx+rcx*8]                  # iform=VPADDD_YMMqq_YMMqq_MEMqq
	{vex3} vpaddd ymm10, ymm5, YMMWORD PTR [rbx+rcx*8]          # iform=VPADDD_YMMqq_YMMqq_MEMqq
	vpaddd ymm13, ymm10, YMMWORD PTR [r15]                       # iform=VPADDD_YMMqq_YMMqq_MEMqq
	vpaddd ymm0, ymm15, ymm14                                    # iform=VPADDD_YMMqq_YMMqq_YMMqq
