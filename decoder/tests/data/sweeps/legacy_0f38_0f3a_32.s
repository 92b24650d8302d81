# A sample of the legacy 0F38 and 0F3A instructions in 32-bit mode: 32-bit addressing, the 32-bit
# register forms of the invalidations, CRC32, MOVBE, ADCX/ADOX, the doubleword extract and insert.
# sweep-mode: 32
# sweep-chip: ALL
# sweep-text: intel att
pshufb %mm1,%mm0  # iform=PSHUFB_MMXq_MMXq
pshufb (%eax),%xmm1  # iform=PSHUFB_XMMdq_MEMdq
pabsd 0x10(%esp,%ecx,4),%xmm7  # iform=PABSD_XMMdq_MEMdq
pmovzxbq %xmm1,%xmm0  # iform=PMOVZXBQ_XMMdq_XMMw
pmovsxwd -0x4(%ebp),%xmm2  # iform=PMOVSXWD_XMMdq_MEMq
blendvpd %xmm0,(%esi),%xmm1  # iform=BLENDVPD_XMMdq_MEMdq
ptest %xmm1,%xmm0  # iform=PTEST_XMMdq_XMMdq
pcmpgtq 0x12345678,%xmm3  # iform=PCMPGTQ_XMMdq_MEMdq
aesenc %xmm1,%xmm0  # iform=AESENC_XMMdq_XMMdq
aesdeclast (%ebx),%xmm0  # iform=AESDECLAST_XMMdq_MEMdq
movntdqa (%edi),%xmm5  # iform=MOVNTDQA_XMMdq_MEMdq
sha256msg2 %xmm2,%xmm1  # iform=SHA256MSG2_XMMi32_XMMi32_SHA
invept (%eax),%ecx  # iform=INVEPT_GPR32_MEMdq
invvpid 0x8(%ebx),%edx  # iform=INVVPID_GPR32_MEMdq
invpcid (%eax),%ecx  # iform=INVPCID_GPR32_MEMdq
movbe (%eax),%cx  # iform=MOVBE_GPRv_MEMv
movbe %ecx,(%eax)  # iform=MOVBE_MEMv_GPRv
crc32b %cl,%eax  # iform=CRC32_GPRyy_GPR8b
crc32w (%eax),%eax  # iform=CRC32_GPRyy_MEMv
crc32l %ecx,%edx  # iform=CRC32_GPRyy_GPRv
adcx %ecx,%eax  # iform=ADCX_GPR32d_GPR32d
adox (%eax),%ecx  # iform=ADOX_GPR32d_MEMd
wrssd %ecx,(%eax)  # iform=WRSSD_MEMu32_GPR32u32
wrussd %ecx,(%eax)  # iform=WRUSSD_MEMu32_GPR32u32
roundsd $0x4,%xmm1,%xmm0  # iform=ROUNDSD_XMMq_XMMq_IMMb
palignr $0x8,%mm1,%mm0  # iform=PALIGNR_MMXq_MMXq_IMMb
pextrd $0x1,%xmm1,%eax  # iform=PEXTRD_GPR32d_XMMdq_IMMb
pinsrd $0x2,(%eax),%xmm1  # iform=PINSRD_XMMdq_MEMd_IMMb
pclmulqdq $0x11,%xmm1,%xmm0  # iform=PCLMULQDQ_XMMdq_XMMdq_IMMb
pcmpestri $0xc,(%eax),%xmm0  # iform=PCMPESTRI_XMMdq_MEMdq_IMMb
pcmpistrm $0xc,%xmm1,%xmm0  # iform=PCMPISTRM_XMMdq_XMMdq_IMMb
sha1rnds4 $0x1,%xmm2,%xmm1  # iform=SHA1RNDS4_XMMi32_XMMi32_IMM8_SHA
aeskeygenassist $0x1,(%eax),%xmm1  # iform=AESKEYGENASSIST_XMMdq_MEMdq_IMMb
gf2p8mulb %xmm1,%xmm0  # fail
