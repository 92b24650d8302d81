# A sample of the legacy 0F38 and 0F3A instructions in 16-bit mode: 16-bit addressing, INVPCID's
# 32-bit register (INVEPT and INVVPID have no 16-bit-mode form), CRC32 and MOVBE by operand size.
# sweep-mode: 16
# sweep-chip: ALL
# sweep-text: intel att
.code16
pshufb %mm1,%mm0  # iform=PSHUFB_MMXq_MMXq
pshufb (%bx,%si),%xmm1  # iform=PSHUFB_XMMdq_MEMdq
pmovzxbw 0x10(%bp),%xmm2  # iform=PMOVZXBW_XMMdq_MEMq
aesenclast %xmm1,%xmm0  # iform=AESENCLAST_XMMdq_XMMdq
invpcid (%bx),%ecx  # iform=INVPCID_GPR32_MEMdq
invept (%bx),%ecx  # fail
invvpid (%bx),%ecx  # fail
movbe (%di),%ax  # iform=MOVBE_GPRv_MEMv
movbe %ecx,(%si)  # iform=MOVBE_MEMv_GPRv
crc32b %cl,%eax  # iform=CRC32_GPRyy_GPR8b
crc32w %cx,%eax  # iform=CRC32_GPRyy_GPRv
crc32l (%bx),%eax  # iform=CRC32_GPRyy_MEMv
adcx %ecx,%eax  # iform=ADCX_GPR32d_GPR32d
adox (%bx),%ecx  # iform=ADOX_GPR32d_MEMd
wrssd %ecx,(%bx)  # iform=WRSSD_MEMu32_GPR32u32
pextrd $0x1,%xmm1,%eax  # iform=PEXTRD_GPR32d_XMMdq_IMMb
pinsrd $0x1,(%bx),%xmm1  # iform=PINSRD_XMMdq_MEMd_IMMb
pcmpistri $0xc,%xmm1,%xmm0  # iform=PCMPISTRI_XMMdq_XMMdq_IMMb
