# 64-bit instructions whose lengths the length decoder must agree on with objdump.
	.text
	.code64
# one-byte map: ALU forms, every addressing shape
	add %al,(%rax)
	add %eax,0x12(%rbx)
	add 0x12345678(%rcx,%rdx,4),%rsi
	add (%rsp),%r8d
	add (%r12),%r9
	add (%rbp),%eax
	add (%r13),%eax
	add 0x12(,%rax,2),%eax
	add 0x12345678(,%r11,8),%eax
	add 0x12,%eax
	add $0x12,%al
	add $0x12345678,%eax
	add $0x12345678,%rax
	addw $0x1234,%ax
	addw $0x1234,(%rax)
	addb $0x12,0x100(%rax)
	addl $0x12,(%rax)
	addq $-1,(%rsp)
	lock addl $1,(%rax)
	lock xchg %eax,(%rbx)
	or %cl,%dl
	adc %r8,%r9
	sbb 0x10(%rip),%ax
	and $0x7f,%r15b
	sub %spl,%bpl
	xor %eax,%eax
	cmp $0x1234,%di
	test %eax,(%rcx)
	test $0x12,%al
	test $0x12345678,%eax
	testb $0x12,%bl
	testl $0x12345678,(%rax)
	testw $0x1234,0x10(%rax,%rbx,2)
	notb (%rax)
	negl %eax
	mulq 0x8(%rsp)
	idivw %cx
# moves, moffs, RIP-relative
	mov 0x12345678,%eax
	movabs 0x1122334455667788,%al
	movabs 0x1122334455667788,%eax
	movabs %rax,0x1122334455667788
	movabs %ax,0x1122334455667788
	addr32 movabs 0x12345678,%eax
	mov 0x10(%rip),%eax
	lea 0x10(%rip),%rax
	mov %eax,-0x80(%rip)
	mov $0x1122334455667788,%rax
	mov $0x12345678,%r8d
	mov $0x1234,%r10w
	mov $0x12,%r8b
	mov $0x12,%ah
	movl $0x12345678,0x10(%rax)
	movq $-1,(%rsp)
	movb $1,(%rax)
	movw $0x1234,(%rax)
	mov %es,%eax
	mov %eax,%ds
	movsbl (%rax),%eax
	movzwq %ax,%rax
	movslq %eax,%rdx
	lea (%rax,%rbx,8),%rcx
	lea 0x1(%eax),%ecx
	xchg %eax,%ebx
	xchg %r8,%rax
# stack and branches
	push %rax
	push %r15
	pushw %ax
	push $0x12
	push $0x12345678
	pushw $0x1234
	pop %rbx
	pop (%rax)
	pushf
	popf
	call .+0x100
	call *%rax
	call *0x10(%rax)
	jmp .+5
	jmp .+0x1000
	jmp *(%rax,%rbx,8)
	jne .+0x10
	jne .+0x1000
	jrcxz .+0x10
	loop .+0x10
	ret
	ret $8
	lretq
	enter $0x10,$1
	leave
	int3
	int $0x80
	syscall
	xbegin .+0x100
	xabort $1
	xend
# shifts and multiplies
	imul $0x12,%eax,%ecx
	imul $0x12345678,%eax,%ecx
	imul $0x1234,%ax,%cx
	imul (%rax),%edx
	shl $3,%eax
	shl %eax
	shl %cl,%rax
	rolb $1,(%rax)
	sarw $2,0x10(%rax)
	shld $3,%eax,%ebx
	shld %cl,%eax,%ebx
	shrd $3,%rax,(%rbx)
# strings, flags and the rest of the one-byte map
	movsb
	rep movsb
	rep stosq
	repne scasb
	lodsq
	cmpsw
	xlat
	cwtl
	cltq
	cqto
	nop
	pause
	nopw 0x0(%rax,%rax,1)
	nopl 0x0(%rax)
	hlt
	cmc
	clc
	std
	sahf
	in $0x12,%al
	out %al,$0x12
	in (%dx),%eax
	insb
	outsl
	fs mov (%rax),%eax
	gs mov (%rax),%eax
	mov %fs:0x28,%rax
	data16 rex.W mov %eax,%ebx
	lock cmpxchg %ecx,(%rdx)
	cmpxchg16b (%rax)
# x87
	flds (%rax)
	fldt 0x10(%rax)
	fadd %st(1),%st
	faddp
	fnstsw %ax
	fistpll (%rsp)
	fxch %st(3)
	fld1
	fnstcw -2(%rbp)
# 0F map
	mov %cr0,%rax
	mov %rax,%cr3
	mov %dr7,%rax
	mov %rax,%dr0
	cpuid
	rdtsc
	ud2
	sysretq
	movzbl (%rax),%eax
	bsf %eax,%ecx
	bsr (%rax),%rcx
	bt $3,%eax
	btsl $3,(%rax)
	bt %eax,(%rbx)
	cmovne %eax,%ebx
	cmovg (%rax),%rcx
	setne %al
	sete (%rax)
	bswap %eax
	bswap %r9
	xadd %eax,(%rbx)
	popcnt %eax,%ebx
	lzcnt (%rax),%rcx
	tzcnt %eax,%ebx
	rdrand %eax
	prefetcht0 (%rax)
	prefetchw (%rax)
	clflush (%rax)
	lfence
	mfence
	sfence
	fxsave (%rax)
	ldmxcsr (%rax)
	push %fs
	pop %gs
	emms
	femms
	endbr64
	rdsspq %rax
	vmread %rax,%rbx
	vmwrite %rax,%rbx
	vmcall
	swapgs
	rdtscp
	xgetbv
# MMX and SSE
	pshufw $1,%mm0,%mm1
	psrlw $3,%mm0
	pslld $3,%xmm0
	psrldq $4,%xmm1
	cmpps $1,%xmm0,%xmm1
	cmpsd $2,(%rax),%xmm1
	pinsrw $1,%eax,%mm0
	pextrw $1,%xmm0,%eax
	shufps $0x1b,%xmm1,%xmm0
	movdqa (%rax),%xmm0
	movdqu %xmm8,0x10(%rax,%r9,4)
	movaps %xmm15,%xmm0
	addsd 0x10(%rip),%xmm1
	cvtsi2sdq %rax,%xmm0
	pxor %mm1,%mm2
	movq %xmm0,%rax
	movd %eax,%mm1
	maskmovq %mm1,%mm0
# 0F 38 and 0F 3A
	pshufb %xmm1,%xmm0
	pshufb %mm1,%mm0
	pmaddubsw (%rax),%xmm3
	palignr $3,%xmm1,%xmm0
	palignr $3,%mm1,%mm0
	pextrb $1,%xmm0,(%rax)
	pinsrq $1,%rax,%xmm0
	roundsd $4,%xmm1,%xmm0
	pcmpistri $0x1a,%xmm1,%xmm0
	aesenc %xmm1,%xmm0
	aeskeygenassist $1,%xmm1,%xmm0
	pclmulqdq $0x11,%xmm1,%xmm0
	crc32b %al,%eax
	crc32q (%rax),%rax
	movbe (%rax),%eax
	adcx %eax,%ebx
	sha1rnds4 $1,%xmm1,%xmm0
	sha256rnds2 %xmm0,%xmm1,%xmm2
# SSE4a
	extrq $1,$2,%xmm0
	insertq $1,$2,%xmm1,%xmm0
	extrq %xmm1,%xmm0
	movntsd %xmm0,(%rax)
# VEX
	vaddps %ymm2,%ymm1,%ymm0
	vaddps (%rax,%rbx,8),%ymm1,%ymm0
	vaddps %ymm10,%ymm1,%ymm0
	vaddps 0x12345678(%r13),%ymm14,%ymm15
	vpermq $3,%ymm1,%ymm0
	vzeroupper
	vzeroall
	vcmpps $1,%xmm2,%xmm1,%xmm0
	vpshufd $1,%xmm1,%xmm0
	vblendvps %xmm3,%xmm2,%xmm1,%xmm0
	vpsrlw $3,%ymm1,%ymm0
	vpgatherdd %ymm2,(%rax,%ymm1,4),%ymm0
	vextracti128 $1,%ymm0,(%rax)
	vmovdqu 0x10(%rip),%ymm0
	vpextrq $1,%xmm0,%rax
	vpinsrd $1,%eax,%xmm1,%xmm0
	vcvtph2ps %xmm1,%ymm0
	vfmadd231ps %ymm2,%ymm1,%ymm0
	vldmxcsr (%rax)
	kmovw %k1,%k2
	kmovq %k1,%rax
	kshiftlw $3,%k1,%k2
	andn %eax,%ebx,%ecx
	bextr %eax,(%rbx),%ecx
	rorx $3,%eax,%ebx
	shlx %rax,%rbx,%rcx
	pdep (%rax),%rbx,%rcx
	vpdpbusd %ymm2,%ymm1,%ymm0
# EVEX
	vfmadd231ps %zmm2,%zmm1,%zmm0
	vaddps (%rax){1to16},%zmm1,%zmm0{%k1}{z}
	vaddps 0x40(%rax),%zmm1,%zmm0
	vaddps 0x1000(%rax),%zmm1,%zmm0
	vaddps %zmm17,%zmm18,%zmm19
	vaddps %xmm17,%xmm18,%xmm19
	vaddpd {rn-sae},%zmm2,%zmm1,%zmm0
	vpternlogd $0x12,%zmm2,%zmm1,%zmm0
	vpslld $3,%zmm1,%zmm0
	vpsrlq $3,0x40(%rax),%zmm0
	vcmpps $1,%zmm1,%zmm0,%k1
	vpcmpd $1,(%rax){1to16},%zmm0,%k1{%k2}
	vgatherdps (%rax,%zmm1,4),%zmm0{%k1}
	vpscatterdd %zmm0,(%rax,%zmm1,4){%k1}
	vextracti32x4 $1,%zmm0,(%rax)
	vinserti64x4 $1,(%rax),%zmm1,%zmm0
	vpermt2d %zmm2,%zmm1,%zmm0
	vmovdqu8 (%rax),%zmm0{%k1}
	vpbroadcastd %eax,%zmm0
	vcvtusi2sd %rax,%xmm1,%xmm0
	kandw %k1,%k2,%k3
	vmovss 0x4(%rax),%xmm16
	vpmovqb %zmm0,(%rax)
	vfpclasspsz $1,(%rax),%k1
	vrndscalesd $1,%xmm2,%xmm1,%xmm0
	vpshldd $3,%zmm2,%zmm1,%zmm0
	vp4dpwssd (%rax),%zmm4,%zmm0
# newer maps and groups: EVEX maps 5 and 6, AMX, system instructions
	vaddph %zmm2,%zmm1,%zmm0
	vfmadd132ph 0x40(%rax),%zmm1,%zmm0
	vcvtsh2ss %xmm1,%xmm2,%xmm0
	ldtilecfg (%rax)
	tdpbssd %tmm2,%tmm1,%tmm0
	tileloadd (%rax,%rbx,1),%tmm1
	vcvtne2ps2bf16 %zmm2,%zmm1,%zmm0
	vgf2p8affineqb $1,%zmm2,%zmm1,%zmm0
	vaesenc %zmm2,%zmm1,%zmm0
	vpclmulqdq $1,%ymm2,%ymm1,%ymm0
	umonitor %rax
	tpause %eax
	serialize
	uiret
	senduipi %rax
	encls
	vmxon (%rax)
	clac
	incsspq %rax
	wrssq %rax,(%rbx)
# XOP
	vpcmov %xmm3,%xmm2,%xmm1,%xmm0
	vpcmov (%rax),%ymm2,%ymm1,%ymm0
	vprotb $3,%xmm1,%xmm0
	vprotd %xmm2,%xmm1,%xmm0
	vpcomb $1,%xmm2,%xmm1,%xmm0
	vfrczps %xmm1,%xmm0
	vphaddbw (%rax),%xmm0
	bextr $0x1234,%eax,%ebx
	bextr $0x12345678,(%rax),%rbx
	blcfill %eax,%ebx
	llwpcb %rax
	lwpins $0x12345678,%eax,%ebx
	vpmacsdd %xmm3,%xmm2,%xmm1,%xmm0
	vpperm %xmm3,%xmm2,%xmm1,%xmm0
# 3DNow
	pfadd %mm1,%mm0
	pfadd 0x10(%rax),%mm0
	pi2fd (%rax,%rbx),%mm0
	pfrcp 0x12345678(%rip),%mm3
	pavgusb %mm1,%mm0
	pswapd %mm1,%mm0
	prefetch (%rax)
# raw encodings (a REX byte before a legacy prefix is left to the field tests: objdump lists it
# as an instruction of its own)
	.byte 0x67, 0xa1, 0x78, 0x56, 0x34, 0x12
	.byte 0x66, 0x67, 0xf0, 0x2e, 0x01, 0x00
	.byte 0x2e, 0x3e, 0x26, 0x36, 0x64, 0x65, 0x8b, 0x00
	.byte 0x66, 0xe8, 0x00, 0x00, 0x00, 0x00
	.byte 0x66, 0x0f, 0x85, 0x00, 0x00, 0x00, 0x00
	.byte 0xf3, 0x48, 0x0f, 0xb8, 0xc0
	.byte 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x2e, 0x0f, 0x1f, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00
