# The legacy 0F38 and 0F3A forms that the KITE chip has (all of legacy_0f38_0f3a.s but SHA, the
# shadow-stack writes and GFNI): each decodes for that chip.
# sweep-mode: 64
# sweep-chip: KITE
# sweep-text: intel att
pshufb %mm1,%mm0  # iform=PSHUFB_MMXq_MMXq
pshufb 0x10(%rsp,%rcx,4),%mm7  # iform=PSHUFB_MMXq_MEMq
pshufb %xmm9,%xmm8  # iform=PSHUFB_XMMdq_XMMdq
pshufb -0x80(%r13),%xmm1  # iform=PSHUFB_XMMdq_MEMdq
phaddw %mm1,%mm0  # iform=PHADDW_MMXq_MMXq
phaddw 0x12345678(%rip),%mm7  # iform=PHADDW_MMXq_MEMq
phaddw %xmm9,%xmm8  # iform=PHADDW_XMMdq_XMMdq
phaddw (%r12,%r15,8),%xmm1  # iform=PHADDW_XMMdq_MEMdq
phaddd %mm1,%mm0  # iform=PHADDD_MMXq_MMXq
phaddd (%rax),%mm7  # iform=PHADDD_MMXq_MEMq
phaddd %xmm9,%xmm8  # iform=PHADDD_XMMdq_XMMdq
phaddd 0x10(%rsp,%rcx,4),%xmm1  # iform=PHADDD_XMMdq_MEMdq
phaddsw %mm1,%mm0  # iform=PHADDSW_MMXq_MMXq
phaddsw -0x80(%r13),%mm7  # iform=PHADDSW_MMXq_MEMq
phaddsw %xmm9,%xmm8  # iform=PHADDSW_XMMdq_XMMdq
phaddsw 0x12345678(%rip),%xmm1  # iform=PHADDSW_XMMdq_MEMdq
pmaddubsw %mm1,%mm0  # iform=PMADDUBSW_MMXq_MMXq
pmaddubsw (%r12,%r15,8),%mm7  # iform=PMADDUBSW_MMXq_MEMq
pmaddubsw %xmm9,%xmm8  # iform=PMADDUBSW_XMMdq_XMMdq
pmaddubsw (%rax),%xmm1  # iform=PMADDUBSW_XMMdq_MEMdq
phsubw %mm1,%mm0  # iform=PHSUBW_MMXq_MMXq
phsubw 0x10(%rsp,%rcx,4),%mm7  # iform=PHSUBW_MMXq_MEMq
phsubw %xmm9,%xmm8  # iform=PHSUBW_XMMdq_XMMdq
phsubw -0x80(%r13),%xmm1  # iform=PHSUBW_XMMdq_MEMdq
phsubd %mm1,%mm0  # iform=PHSUBD_MMXq_MMXq
phsubd 0x12345678(%rip),%mm7  # iform=PHSUBD_MMXq_MEMq
phsubd %xmm9,%xmm8  # iform=PHSUBD_XMMdq_XMMdq
phsubd (%r12,%r15,8),%xmm1  # iform=PHSUBD_XMMdq_MEMdq
phsubsw %mm1,%mm0  # iform=PHSUBSW_MMXq_MMXq
phsubsw (%rax),%mm7  # iform=PHSUBSW_MMXq_MEMq
phsubsw %xmm9,%xmm8  # iform=PHSUBSW_XMMdq_XMMdq
phsubsw 0x10(%rsp,%rcx,4),%xmm1  # iform=PHSUBSW_XMMdq_MEMdq
psignb %mm1,%mm0  # iform=PSIGNB_MMXq_MMXq
psignb -0x80(%r13),%mm7  # iform=PSIGNB_MMXq_MEMq
psignb %xmm9,%xmm8  # iform=PSIGNB_XMMdq_XMMdq
psignb 0x12345678(%rip),%xmm1  # iform=PSIGNB_XMMdq_MEMdq
psignw %mm1,%mm0  # iform=PSIGNW_MMXq_MMXq
psignw (%r12,%r15,8),%mm7  # iform=PSIGNW_MMXq_MEMq
psignw %xmm9,%xmm8  # iform=PSIGNW_XMMdq_XMMdq
psignw (%rax),%xmm1  # iform=PSIGNW_XMMdq_MEMdq
psignd %mm1,%mm0  # iform=PSIGND_MMXq_MMXq
psignd 0x10(%rsp,%rcx,4),%mm7  # iform=PSIGND_MMXq_MEMq
psignd %xmm9,%xmm8  # iform=PSIGND_XMMdq_XMMdq
psignd -0x80(%r13),%xmm1  # iform=PSIGND_XMMdq_MEMdq
pmulhrsw %mm1,%mm0  # iform=PMULHRSW_MMXq_MMXq
pmulhrsw 0x12345678(%rip),%mm7  # iform=PMULHRSW_MMXq_MEMq
pmulhrsw %xmm9,%xmm8  # iform=PMULHRSW_XMMdq_XMMdq
pmulhrsw (%r12,%r15,8),%xmm1  # iform=PMULHRSW_XMMdq_MEMdq
pabsb %mm1,%mm0  # iform=PABSB_MMXq_MMXq
pabsb (%rax),%mm7  # iform=PABSB_MMXq_MEMq
pabsb %xmm9,%xmm8  # iform=PABSB_XMMdq_XMMdq
pabsb 0x10(%rsp,%rcx,4),%xmm1  # iform=PABSB_XMMdq_MEMdq
pabsw %mm1,%mm0  # iform=PABSW_MMXq_MMXq
pabsw -0x80(%r13),%mm7  # iform=PABSW_MMXq_MEMq
pabsw %xmm9,%xmm8  # iform=PABSW_XMMdq_XMMdq
pabsw 0x12345678(%rip),%xmm1  # iform=PABSW_XMMdq_MEMdq
pabsd %mm1,%mm0  # iform=PABSD_MMXq_MMXq
pabsd (%r12,%r15,8),%mm7  # iform=PABSD_MMXq_MEMq
pabsd %xmm9,%xmm8  # iform=PABSD_XMMdq_XMMdq
pabsd (%rax),%xmm1  # iform=PABSD_XMMdq_MEMdq
pblendvb %xmm0,%xmm3,%xmm2  # iform=PBLENDVB_XMMdq_XMMdq
pblendvb %xmm0,%xmm15,%xmm10
pblendvb %xmm0,0x10(%rsp,%rcx,4),%xmm4  # iform=PBLENDVB_XMMdq_MEMdq
pblendvb %xmm0,-0x80(%r13),%xmm12
blendvps %xmm0,%xmm3,%xmm2  # iform=BLENDVPS_XMMdq_XMMdq
blendvps %xmm0,%xmm15,%xmm10
blendvps %xmm0,0x12345678(%rip),%xmm4  # iform=BLENDVPS_XMMdq_MEMdq
blendvps %xmm0,(%r12,%r15,8),%xmm12
blendvpd %xmm0,%xmm3,%xmm2  # iform=BLENDVPD_XMMdq_XMMdq
blendvpd %xmm0,%xmm15,%xmm10
blendvpd %xmm0,(%rax),%xmm4  # iform=BLENDVPD_XMMdq_MEMdq
blendvpd %xmm0,0x10(%rsp,%rcx,4),%xmm12
ptest %xmm3,%xmm2  # iform=PTEST_XMMdq_XMMdq
ptest %xmm15,%xmm10
ptest -0x80(%r13),%xmm4  # iform=PTEST_XMMdq_MEMdq
ptest 0x12345678(%rip),%xmm12
pmovsxbw %xmm3,%xmm2  # iform=PMOVSXBW_XMMdq_XMMq
pmovsxbw %xmm15,%xmm10
pmovsxbw (%r12,%r15,8),%xmm4  # iform=PMOVSXBW_XMMdq_MEMq
pmovsxbw (%rax),%xmm12
pmovsxbd %xmm3,%xmm2  # iform=PMOVSXBD_XMMdq_XMMd
pmovsxbd %xmm15,%xmm10
pmovsxbd 0x10(%rsp,%rcx,4),%xmm4  # iform=PMOVSXBD_XMMdq_MEMd
pmovsxbd -0x80(%r13),%xmm12
pmovsxbq %xmm3,%xmm2  # iform=PMOVSXBQ_XMMdq_XMMw
pmovsxbq %xmm15,%xmm10
pmovsxbq 0x12345678(%rip),%xmm4  # iform=PMOVSXBQ_XMMdq_MEMw
pmovsxbq (%r12,%r15,8),%xmm12
pmovsxwd %xmm3,%xmm2  # iform=PMOVSXWD_XMMdq_XMMq
pmovsxwd %xmm15,%xmm10
pmovsxwd (%rax),%xmm4  # iform=PMOVSXWD_XMMdq_MEMq
pmovsxwd 0x10(%rsp,%rcx,4),%xmm12
pmovsxwq %xmm3,%xmm2  # iform=PMOVSXWQ_XMMdq_XMMd
pmovsxwq %xmm15,%xmm10
pmovsxwq -0x80(%r13),%xmm4  # iform=PMOVSXWQ_XMMdq_MEMd
pmovsxwq 0x12345678(%rip),%xmm12
pmovsxdq %xmm3,%xmm2  # iform=PMOVSXDQ_XMMdq_XMMq
pmovsxdq %xmm15,%xmm10
pmovsxdq (%r12,%r15,8),%xmm4  # iform=PMOVSXDQ_XMMdq_MEMq
pmovsxdq (%rax),%xmm12
pmuldq %xmm3,%xmm2  # iform=PMULDQ_XMMdq_XMMdq
pmuldq %xmm15,%xmm10
pmuldq 0x10(%rsp,%rcx,4),%xmm4  # iform=PMULDQ_XMMdq_MEMdq
pmuldq -0x80(%r13),%xmm12
pcmpeqq %xmm3,%xmm2  # iform=PCMPEQQ_XMMdq_XMMdq
pcmpeqq %xmm15,%xmm10
pcmpeqq 0x12345678(%rip),%xmm4  # iform=PCMPEQQ_XMMdq_MEMdq
pcmpeqq (%r12,%r15,8),%xmm12
packusdw %xmm3,%xmm2  # iform=PACKUSDW_XMMdq_XMMdq
packusdw %xmm15,%xmm10
packusdw (%rax),%xmm4  # iform=PACKUSDW_XMMdq_MEMdq
packusdw 0x10(%rsp,%rcx,4),%xmm12
pmovzxbw %xmm3,%xmm2  # iform=PMOVZXBW_XMMdq_XMMq
pmovzxbw %xmm15,%xmm10
pmovzxbw -0x80(%r13),%xmm4  # iform=PMOVZXBW_XMMdq_MEMq
pmovzxbw 0x12345678(%rip),%xmm12
pmovzxbd %xmm3,%xmm2  # iform=PMOVZXBD_XMMdq_XMMd
pmovzxbd %xmm15,%xmm10
pmovzxbd (%r12,%r15,8),%xmm4  # iform=PMOVZXBD_XMMdq_MEMd
pmovzxbd (%rax),%xmm12
pmovzxbq %xmm3,%xmm2  # iform=PMOVZXBQ_XMMdq_XMMw
pmovzxbq %xmm15,%xmm10
pmovzxbq 0x10(%rsp,%rcx,4),%xmm4  # iform=PMOVZXBQ_XMMdq_MEMw
pmovzxbq -0x80(%r13),%xmm12
pmovzxwd %xmm3,%xmm2  # iform=PMOVZXWD_XMMdq_XMMq
pmovzxwd %xmm15,%xmm10
pmovzxwd 0x12345678(%rip),%xmm4  # iform=PMOVZXWD_XMMdq_MEMq
pmovzxwd (%r12,%r15,8),%xmm12
pmovzxwq %xmm3,%xmm2  # iform=PMOVZXWQ_XMMdq_XMMd
pmovzxwq %xmm15,%xmm10
pmovzxwq (%rax),%xmm4  # iform=PMOVZXWQ_XMMdq_MEMd
pmovzxwq 0x10(%rsp,%rcx,4),%xmm12
pmovzxdq %xmm3,%xmm2  # iform=PMOVZXDQ_XMMdq_XMMq
pmovzxdq %xmm15,%xmm10
pmovzxdq -0x80(%r13),%xmm4  # iform=PMOVZXDQ_XMMdq_MEMq
pmovzxdq 0x12345678(%rip),%xmm12
pcmpgtq %xmm3,%xmm2  # iform=PCMPGTQ_XMMdq_XMMdq
pcmpgtq %xmm15,%xmm10
pcmpgtq (%r12,%r15,8),%xmm4  # iform=PCMPGTQ_XMMdq_MEMdq
pcmpgtq (%rax),%xmm12
pminsb %xmm3,%xmm2  # iform=PMINSB_XMMdq_XMMdq
pminsb %xmm15,%xmm10
pminsb 0x10(%rsp,%rcx,4),%xmm4  # iform=PMINSB_XMMdq_MEMdq
pminsb -0x80(%r13),%xmm12
pminsd %xmm3,%xmm2  # iform=PMINSD_XMMdq_XMMdq
pminsd %xmm15,%xmm10
pminsd 0x12345678(%rip),%xmm4  # iform=PMINSD_XMMdq_MEMdq
pminsd (%r12,%r15,8),%xmm12
pminuw %xmm3,%xmm2  # iform=PMINUW_XMMdq_XMMdq
pminuw %xmm15,%xmm10
pminuw (%rax),%xmm4  # iform=PMINUW_XMMdq_MEMdq
pminuw 0x10(%rsp,%rcx,4),%xmm12
pminud %xmm3,%xmm2  # iform=PMINUD_XMMdq_XMMdq
pminud %xmm15,%xmm10
pminud -0x80(%r13),%xmm4  # iform=PMINUD_XMMdq_MEMdq
pminud 0x12345678(%rip),%xmm12
pmaxsb %xmm3,%xmm2  # iform=PMAXSB_XMMdq_XMMdq
pmaxsb %xmm15,%xmm10
pmaxsb (%r12,%r15,8),%xmm4  # iform=PMAXSB_XMMdq_MEMdq
pmaxsb (%rax),%xmm12
pmaxsd %xmm3,%xmm2  # iform=PMAXSD_XMMdq_XMMdq
pmaxsd %xmm15,%xmm10
pmaxsd 0x10(%rsp,%rcx,4),%xmm4  # iform=PMAXSD_XMMdq_MEMdq
pmaxsd -0x80(%r13),%xmm12
pmaxuw %xmm3,%xmm2  # iform=PMAXUW_XMMdq_XMMdq
pmaxuw %xmm15,%xmm10
pmaxuw 0x12345678(%rip),%xmm4  # iform=PMAXUW_XMMdq_MEMdq
pmaxuw (%r12,%r15,8),%xmm12
pmaxud %xmm3,%xmm2  # iform=PMAXUD_XMMdq_XMMdq
pmaxud %xmm15,%xmm10
pmaxud (%rax),%xmm4  # iform=PMAXUD_XMMdq_MEMdq
pmaxud 0x10(%rsp,%rcx,4),%xmm12
pmulld %xmm3,%xmm2  # iform=PMULLD_XMMdq_XMMdq
pmulld %xmm15,%xmm10
pmulld -0x80(%r13),%xmm4  # iform=PMULLD_XMMdq_MEMdq
pmulld 0x12345678(%rip),%xmm12
phminposuw %xmm3,%xmm2  # iform=PHMINPOSUW_XMMdq_XMMdq
phminposuw %xmm15,%xmm10
phminposuw (%r12,%r15,8),%xmm4  # iform=PHMINPOSUW_XMMdq_MEMdq
phminposuw (%rax),%xmm12
aesimc %xmm3,%xmm2  # iform=AESIMC_XMMdq_XMMdq
aesimc %xmm15,%xmm10
aesimc 0x10(%rsp,%rcx,4),%xmm4  # iform=AESIMC_XMMdq_MEMdq
aesimc -0x80(%r13),%xmm12
aesenc %xmm3,%xmm2  # iform=AESENC_XMMdq_XMMdq
aesenc %xmm15,%xmm10
aesenc 0x12345678(%rip),%xmm4  # iform=AESENC_XMMdq_MEMdq
aesenc (%r12,%r15,8),%xmm12
aesenclast %xmm3,%xmm2  # iform=AESENCLAST_XMMdq_XMMdq
aesenclast %xmm15,%xmm10
aesenclast (%rax),%xmm4  # iform=AESENCLAST_XMMdq_MEMdq
aesenclast 0x10(%rsp,%rcx,4),%xmm12
aesdec %xmm3,%xmm2  # iform=AESDEC_XMMdq_XMMdq
aesdec %xmm15,%xmm10
aesdec -0x80(%r13),%xmm4  # iform=AESDEC_XMMdq_MEMdq
aesdec 0x12345678(%rip),%xmm12
aesdeclast %xmm3,%xmm2  # iform=AESDECLAST_XMMdq_XMMdq
aesdeclast %xmm15,%xmm10
aesdeclast (%r12,%r15,8),%xmm4  # iform=AESDECLAST_XMMdq_MEMdq
aesdeclast (%rax),%xmm12
movntdqa (%rax),%xmm1  # iform=MOVNTDQA_XMMdq_MEMdq
movntdqa 0x40(%rsp,%rbx,2),%xmm14
invept (%rax),%rcx  # iform=INVEPT_GPR64_MEMdq
invept 0x8(%r9,%r10,2),%r11
invvpid (%rax),%rcx  # iform=INVVPID_GPR64_MEMdq
invvpid 0x8(%r9,%r10,2),%r11
invpcid (%rax),%rcx  # iform=INVPCID_GPR64_MEMdq
invpcid 0x8(%r9,%r10,2),%r11
movbe (%rax),%cx  # iform=MOVBE_GPRv_MEMv
movbe (%rax),%ecx
movbe 0x8(%rbx),%r8
movbe %dx,(%rax)  # iform=MOVBE_MEMv_GPRv
movbe %edx,0x4(%rsp)
movbe %r15,(%r12)
crc32b %cl,%eax  # iform=CRC32_GPRyy_GPR8b
crc32b %r9b,%r8d
crc32b %sil,%rax
crc32b (%rax),%eax  # iform=CRC32_GPRyy_MEMb
crc32b 0x10(%rax),%rdx
crc32w %cx,%eax  # iform=CRC32_GPRyy_GPRv
crc32l %ecx,%eax
crc32q %rcx,%rax
crc32l %r10d,%r11d
crc32w (%rax),%eax  # iform=CRC32_GPRyy_MEMv
crc32l (%rax),%eax
crc32q (%rax),%rax
adcx %ecx,%eax  # iform=ADCX_GPR32d_GPR32d
adcx %r8d,%r9d
adcx (%rax),%ecx  # iform=ADCX_GPR32d_MEMd
adcx %rcx,%rax  # iform=ADCX_GPR64q_GPR64q
adcx %r15,%r14
adcx 0x20(%rbp),%rcx  # iform=ADCX_GPR64q_MEMq
adox %ecx,%eax  # iform=ADOX_GPR32d_GPR32d
adox %r8d,%r9d
adox (%rax),%ecx  # iform=ADOX_GPR32d_MEMd
adox %rcx,%rax  # iform=ADOX_GPR64q_GPR64q
adox %r15,%r14
adox 0x20(%rbp),%rcx  # iform=ADOX_GPR64q_MEMq
roundps $0x1,%xmm1,%xmm0  # iform=ROUNDPS_XMMps_XMMps_IMMb
roundps $0x7f,%xmm11,%xmm8
roundps $0x2,-0x80(%r13),%xmm3  # iform=ROUNDPS_XMMps_MEMps_IMMb
roundpd $0x1,%xmm1,%xmm0  # iform=ROUNDPD_XMMpd_XMMpd_IMMb
roundpd $0x7f,%xmm11,%xmm8
roundpd $0x2,0x12345678(%rip),%xmm3  # iform=ROUNDPD_XMMpd_MEMpd_IMMb
roundss $0x1,%xmm1,%xmm0  # iform=ROUNDSS_XMMd_XMMd_IMMb
roundss $0x7f,%xmm11,%xmm8
roundss $0x2,(%r12,%r15,8),%xmm3  # iform=ROUNDSS_XMMd_MEMd_IMMb
roundsd $0x1,%xmm1,%xmm0  # iform=ROUNDSD_XMMq_XMMq_IMMb
roundsd $0x7f,%xmm11,%xmm8
roundsd $0x2,(%rax),%xmm3  # iform=ROUNDSD_XMMq_MEMq_IMMb
blendps $0x1,%xmm1,%xmm0  # iform=BLENDPS_XMMdq_XMMdq_IMMb
blendps $0x7f,%xmm11,%xmm8
blendps $0x2,0x10(%rsp,%rcx,4),%xmm3  # iform=BLENDPS_XMMdq_MEMdq_IMMb
blendpd $0x1,%xmm1,%xmm0  # iform=BLENDPD_XMMdq_XMMdq_IMMb
blendpd $0x7f,%xmm11,%xmm8
blendpd $0x2,-0x80(%r13),%xmm3  # iform=BLENDPD_XMMdq_MEMdq_IMMb
pblendw $0x1,%xmm1,%xmm0  # iform=PBLENDW_XMMdq_XMMdq_IMMb
pblendw $0x7f,%xmm11,%xmm8
pblendw $0x2,0x12345678(%rip),%xmm3  # iform=PBLENDW_XMMdq_MEMdq_IMMb
insertps $0x1,%xmm1,%xmm0  # iform=INSERTPS_XMMps_XMMps_IMMb
insertps $0x7f,%xmm11,%xmm8
insertps $0x2,(%r12,%r15,8),%xmm3  # iform=INSERTPS_XMMps_MEMd_IMMb
dpps $0x1,%xmm1,%xmm0  # iform=DPPS_XMMdq_XMMdq_IMMb
dpps $0x7f,%xmm11,%xmm8
dpps $0x2,(%rax),%xmm3  # iform=DPPS_XMMdq_MEMdq_IMMb
dppd $0x1,%xmm1,%xmm0  # iform=DPPD_XMMdq_XMMdq_IMMb
dppd $0x7f,%xmm11,%xmm8
dppd $0x2,0x10(%rsp,%rcx,4),%xmm3  # iform=DPPD_XMMdq_MEMdq_IMMb
mpsadbw $0x1,%xmm1,%xmm0  # iform=MPSADBW_XMMdq_XMMdq_IMMb
mpsadbw $0x7f,%xmm11,%xmm8
mpsadbw $0x2,-0x80(%r13),%xmm3  # iform=MPSADBW_XMMdq_MEMdq_IMMb
pclmulqdq $0x1,%xmm1,%xmm0  # iform=PCLMULQDQ_XMMdq_XMMdq_IMMb
pclmulqdq $0x7f,%xmm11,%xmm8
pclmulqdq $0x2,0x12345678(%rip),%xmm3  # iform=PCLMULQDQ_XMMdq_MEMdq_IMMb
aeskeygenassist $0x1,%xmm1,%xmm0  # iform=AESKEYGENASSIST_XMMdq_XMMdq_IMMb
aeskeygenassist $0x7f,%xmm11,%xmm8
aeskeygenassist $0x2,(%r12,%r15,8),%xmm3  # iform=AESKEYGENASSIST_XMMdq_MEMdq_IMMb
pcmpistrm $0x1,%xmm1,%xmm0  # iform=PCMPISTRM_XMMdq_XMMdq_IMMb
pcmpistrm $0x7f,%xmm11,%xmm8
pcmpistrm $0x2,(%rax),%xmm3  # iform=PCMPISTRM_XMMdq_MEMdq_IMMb
pclmullqhqdq %xmm1,%xmm0
pclmulhqhqdq (%rax),%xmm0
palignr $0x3,%mm1,%mm0  # iform=PALIGNR_MMXq_MMXq_IMMb
palignr $0x3,(%rax),%mm0  # iform=PALIGNR_MMXq_MEMq_IMMb
palignr $0x3,%xmm1,%xmm0  # iform=PALIGNR_XMMdq_XMMdq_IMMb
palignr $0x3,0x10(%rax),%xmm13  # iform=PALIGNR_XMMdq_MEMdq_IMMb
pextrb $0x1,%xmm1,%eax  # iform=PEXTRB_GPR32d_XMMdq_IMMb
pextrb $0xf,%xmm9,%r10d
pextrb $0x1,%xmm1,(%rax)  # iform=PEXTRB_MEMb_XMMdq_IMMb
{store} pextrw $0x1,%xmm1,%eax  # iform=PEXTRW_SSE4_GPR32_XMMdq_IMMb
pextrw $0x1,%xmm1,(%rax)  # iform=PEXTRW_SSE4_MEMw_XMMdq_IMMb
pextrd $0x1,%xmm1,%eax  # iform=PEXTRD_GPR32d_XMMdq_IMMb
pextrd $0x1,%xmm1,(%rax)  # iform=PEXTRD_MEMd_XMMdq_IMMb
pextrq $0x1,%xmm1,%rax  # iform=PEXTRQ_GPR64q_XMMdq_IMMb
pextrq $0x1,%xmm12,0x8(%rsp)  # iform=PEXTRQ_MEMq_XMMdq_IMMb
extractps $0x1,%xmm1,%eax  # iform=EXTRACTPS_GPR32d_XMMdq_IMMb
extractps $0x2,%xmm1,(%rax)  # iform=EXTRACTPS_MEMd_XMMps_IMMb
pinsrb $0x1,%eax,%xmm1  # iform=PINSRB_XMMdq_GPR32d_IMMb
pinsrb $0x1,(%rax),%xmm1  # iform=PINSRB_XMMdq_MEMb_IMMb
pinsrd $0x1,%eax,%xmm1  # iform=PINSRD_XMMdq_GPR32d_IMMb
pinsrd $0x1,(%rax),%xmm1  # iform=PINSRD_XMMdq_MEMd_IMMb
pinsrq $0x1,%rax,%xmm1  # iform=PINSRQ_XMMdq_GPR64q_IMMb
pinsrq $0x1,(%r8),%xmm15  # iform=PINSRQ_XMMdq_MEMq_IMMb
pcmpestrm $0xc,%xmm1,%xmm0  # iform=PCMPESTRM_XMMdq_XMMdq_IMMb
pcmpestrm $0xc,(%rax),%xmm0  # iform=PCMPESTRM_XMMdq_MEMdq_IMMb
pcmpestrmq $0xc,%xmm1,%xmm0  # iform=PCMPESTRM_XMMdq_XMMdq_IMMb
pcmpestrmq $0xc,(%rax),%xmm8
pcmpestri $0xc,%xmm1,%xmm0  # iform=PCMPESTRI_XMMdq_XMMdq_IMMb
pcmpestri $0xc,(%rax),%xmm0  # iform=PCMPESTRI_XMMdq_MEMdq_IMMb
pcmpestriq $0xc,%xmm1,%xmm0  # iform=PCMPESTRI_XMMdq_XMMdq_IMMb
pcmpestriq $0xc,(%rax),%xmm8
pcmpistri $0xc,%xmm1,%xmm0  # iform=PCMPISTRI_XMMdq_XMMdq_IMMb
pcmpistri $0xc,(%rax),%xmm0  # iform=PCMPISTRI_XMMdq_MEMdq_IMMb
