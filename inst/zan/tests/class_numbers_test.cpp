// The numbers the class predicates are stated in, checked against the decoder's name tables, and the
// bridge's membership lists checked against those numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inst/zan/bridge.h"
#include "zan/zan.h"

namespace tolm::zan {
namespace {

// Pairs a name with the number the decoder's tables are expected to give for it. The same pair
// serves iclass, iform and register names, and the table that checks it depends on where it is
// used.
struct Named {
  // Looked up exactly as written, for example "ADD" or "SUB_GPRv_GPRv_29", and compared character
  // for character with the reverse lookup.
  const char* name;
  // The expected table number for the name: an iclass or iform number in kStated, an iform or
  // register number in SingleNumbers.
  uint32_t number;
};

// One predicate's stated membership, matched to a bridge list by name. The list's byIform flag,
// not this struct, decides whether the numbers are iforms or iclasses.
struct StatedList {
  const char* predicate;
  // Order does not matter, because both sides are sorted before comparing. A repeated entry does
  // matter, because sorting keeps duplicates and the vectors must then match in length too.
  std::vector<Named> members;
};

// Each predicate's members by name with the iclass or iform number they were given.
const StatedList kStated[] = {
    {"IsDivUnitIform",
     {
      {"DIV", 147}, {"DIVPD", 148}, {"DIVPS", 149}, {"DIVSD", 150}, {"DIVSS", 151}, {"FDIV", 185},
      {"FDIVP", 186}, {"FDIVR", 187}, {"FDIVRP", 188}, {"FIDIV", 196}, {"FIDIVR", 197}, {"FSQRT", 235},
      {"IDIV", 265}, {"SQRTPD", 758}, {"SQRTPS", 759}, {"SQRTSD", 760}, {"SQRTSS", 761}, {"VDIVPD", 890},
      {"VDIVPS", 891}, {"VDIVSD", 892}, {"VDIVSS", 893}, {"VSQRTPD", 1470}, {"VSQRTPS", 1471},
      {"VSQRTSD", 1472}, {"VSQRTSS", 1473},
     }},
    {"IsSimdImulClass",
     {
      {"VPMADDUBSW", 1256}, {"VPMADDWD", 1257}, {"VPMULDQ", 1315}, {"VPMULHRSW", 1316}, {"VPMULHUW", 1317},
      {"VPMULHW", 1318}, {"VPMULLD", 1319}, {"VPMULLW", 1321}, {"VPMULUDQ", 1323},
     }},
    {"IsScatterIform",
     {
      {"VPSCATTERDD", 1343}, {"VPSCATTERDQ", 1344}, {"VPSCATTERQD", 1345}, {"VPSCATTERQQ", 1346},
      {"VSCATTERDPD", 1452}, {"VSCATTERDPS", 1453}, {"VSCATTERQPD", 1462}, {"VSCATTERQPS", 1463},
     }},
    {"IsGatherIform",
     {
      {"VGATHERDPD", 1005}, {"VGATHERDPS", 1006}, {"VGATHERQPD", 1015}, {"VGATHERQPS", 1016},
      {"VPGATHERDD", 1210}, {"VPGATHERDQ", 1211}, {"VPGATHERQD", 1212}, {"VPGATHERQQ", 1213},
     }},
    {"IsVblendvIform",
     {
      {"VBLENDVPD", 823}, {"VBLENDVPS", 824}, {"VPBLENDVB", 1138},
     }},
    {"IsPushPopCallRet",
     {
      {"CALL_FAR", 66}, {"CALL_NEAR", 67}, {"IRET", 287}, {"IRETD", 288}, {"IRETQ", 289}, {"POP", 585},
      {"POPA", 586}, {"POPAD", 587}, {"POPF", 589}, {"POPFD", 590}, {"POPFQ", 591}, {"PUSH", 639},
      {"PUSHA", 640}, {"PUSHAD", 641}, {"PUSHF", 642}, {"PUSHFD", 643}, {"PUSHFQ", 644}, {"RET_FAR", 695},
      {"RET_NEAR", 696},
     }},
    {"IsMacroFusionCandidate",
     {
      {"ADD", 8}, {"AND", 23}, {"CMP", 99}, {"DEC", 145}, {"INC", 268}, {"OR", 466}, {"SUB", 773},
      {"TEST", 787}, {"XOR", 1508},
     }},
    {"IsInterstack",
     {
      {"CVTSI2SD_XMMsd_GPR32d", 360}, {"CVTSI2SD_XMMsd_GPR64q", 361}, {"CVTSI2SS_XMMss_GPR32d", 364},
      {"CVTSI2SS_XMMss_GPR64q", 365}, {"MOVD_XMMdq_GPR32", 863}, {"MOVQ_XMMdq_GPR64", 908},
      {"PINSRB_XMMdq_GPR32d_IMMb", 1259}, {"PINSRD_XMMdq_GPR32d_IMMb", 1261},
      {"PINSRQ_XMMdq_GPR64q_IMMb", 1263}, {"PINSRW_XMMdq_GPR32_IMMb", 1267},
      {"VCVTSI2SD_XMMdq_XMMdq_GPR32d", 2296}, {"VCVTSI2SD_XMMdq_XMMdq_GPR64q", 2297},
      {"VCVTSI2SS_XMMdq_XMMdq_GPR32d", 2304}, {"VCVTSI2SS_XMMdq_XMMdq_GPR64q", 2305},
      {"VMOVD_XMMdq_GPR32d", 3356}, {"VMOVMSKPS_GPR32d_XMMdq", 3462}, {"VMOVQ_XMMdq_GPR64q", 3489},
      {"VPINSRB_XMMdq_XMMdq_GPR32d_IMMb", 4409}, {"VPINSRD_XMMdq_XMMdq_GPR32d_IMMb", 4413},
      {"VPINSRQ_XMMdq_XMMdq_GPR64q_IMMb", 4417}, {"VPINSRW_XMMdq_XMMdq_GPR32d_IMMb", 4421},
     }},
    {"IsMoveEliminationInstr",
     {
      {"MOV_GPRv_GPRv_89", 831}, {"MOV_GPRv_GPRv_8B", 832}, {"MOVAPD_XMMpd_XMMpd_0F28", 849},
      {"MOVAPD_XMMpd_XMMpd_0F29", 850}, {"MOVAPS_XMMps_XMMps_0F28", 853}, {"MOVAPS_XMMps_XMMps_0F29", 854},
      {"MOVDQA_XMMdq_XMMdq_0F6F", 870}, {"MOVDQA_XMMdq_XMMdq_0F7F", 871}, {"MOVDQU_XMMdq_XMMdq_0F6F", 874},
      {"MOVDQU_XMMdq_XMMdq_0F7F", 875}, {"MOVUPD_XMMpd_XMMpd_0F10", 938}, {"MOVUPD_XMMpd_XMMpd_0F11", 939},
      {"MOVUPS_XMMps_XMMps_0F10", 942}, {"MOVUPS_XMMps_XMMps_0F11", 943}, {"MOVZX_GPRv_GPR16", 944},
      {"MOVZX_GPRv_GPR8", 945}, {"VMOVAPD_XMMdq_XMMdq_28", 3324}, {"VMOVAPD_XMMdq_XMMdq_29", 3325},
      {"VMOVAPD_YMMqq_YMMqq_28", 3331}, {"VMOVAPD_YMMqq_YMMqq_29", 3332},
      {"VMOVAPD_ZMMf64_MASKmskw_ZMMf64_AVX512", 3334}, {"VMOVAPS_XMMdq_XMMdq_28", 3341},
      {"VMOVAPS_XMMdq_XMMdq_29", 3342}, {"VMOVAPS_YMMqq_YMMqq_28", 3348}, {"VMOVAPS_YMMqq_YMMqq_29", 3349},
      {"VMOVAPS_ZMMf32_MASKmskw_ZMMf32_AVX512", 3351}, {"VMOVDQA_XMMdq_XMMdq_6F", 3373},
      {"VMOVDQA_XMMdq_XMMdq_7F", 3374}, {"VMOVDQA_YMMqq_YMMqq_6F", 3376}, {"VMOVDQA_YMMqq_YMMqq_7F", 3377},
      {"VMOVDQA32_ZMMu32_MASKmskw_ZMMu32_AVX512", 3386}, {"VMOVDQA64_ZMMu64_MASKmskw_ZMMu64_AVX512", 3395},
      {"VMOVDQU_XMMdq_XMMdq_6F", 3399}, {"VMOVDQU_XMMdq_XMMdq_7F", 3400}, {"VMOVDQU_YMMqq_YMMqq_6F", 3402},
      {"VMOVDQU_YMMqq_YMMqq_7F", 3403}, {"VMOVDQU32_ZMMu32_MASKmskw_ZMMu32_AVX512", 3421},
      {"VMOVDQU64_ZMMu64_MASKmskw_ZMMu64_AVX512", 3430}, {"VMOVUPD_XMMdq_XMMdq_10", 3537},
      {"VMOVUPD_XMMdq_XMMdq_11", 3538}, {"VMOVUPD_YMMqq_YMMqq_10", 3544}, {"VMOVUPD_YMMqq_YMMqq_11", 3545},
      {"VMOVUPD_ZMMf64_MASKmskw_ZMMf64_AVX512", 3547}, {"VMOVUPS_XMMdq_XMMdq_10", 3554},
      {"VMOVUPS_XMMdq_XMMdq_11", 3555}, {"VMOVUPS_YMMqq_YMMqq_10", 3561}, {"VMOVUPS_YMMqq_YMMqq_11", 3562},
      {"VMOVUPS_ZMMf32_MASKmskw_ZMMf32_AVX512", 3564},
     }},
    {"IsZeroIdiom (true, true)",
     {
      {"PCMPEQB_MMXq_MMXq", 1138}, {"PCMPEQB_XMMdq_XMMdq", 1140}, {"PCMPEQD_MMXq_MMXq", 1142},
      {"PCMPEQD_XMMdq_XMMdq", 1144}, {"PCMPEQQ_XMMdq_XMMdq", 1146}, {"PCMPEQW_MMXq_MMXq", 1148},
      {"PCMPEQW_XMMdq_XMMdq", 1150}, {"PCMPGTB_MMXq_MMXq", 1156}, {"PCMPGTD_MMXq_MMXq", 1160},
      {"PCMPGTW_MMXq_MMXq", 1166}, {"PSUBB_MMXq_MMXq", 1471}, {"PSUBD_MMXq_MMXq", 1475},
      {"PSUBQ_MMXq_MMXq", 1479}, {"PSUBSB_MMXq_MMXq", 1483}, {"PSUBSW_MMXq_MMXq", 1487},
      {"PSUBUSB_MMXq_MMXq", 1491}, {"PSUBUSW_MMXq_MMXq", 1495}, {"PSUBW_MMXq_MMXq", 1499},
      {"PXOR_MMXq_MMXq", 1553}, {"VPCMPEQB_XMMdq_XMMdq_XMMdq", 3973}, {"VPCMPEQD_XMMdq_XMMdq_XMMdq", 3983},
      {"VPCMPEQQ_XMMdq_XMMdq_XMMdq", 3993}, {"VPCMPEQW_XMMdq_XMMdq_XMMdq", 4003},
     }},
    {"IsZeroIdiom (true, false)",
     {
      {"PCMPGTB_XMMdq_XMMdq", 1158}, {"PCMPGTD_XMMdq_XMMdq", 1162}, {"PCMPGTQ_XMMdq_XMMdq", 1164},
      {"PCMPGTW_XMMdq_XMMdq", 1168}, {"PSUBB_XMMdq_XMMdq", 1473}, {"PSUBD_XMMdq_XMMdq", 1477},
      {"PSUBQ_XMMdq_XMMdq", 1481}, {"PSUBSB_XMMdq_XMMdq", 1485}, {"PSUBSW_XMMdq_XMMdq", 1489},
      {"PSUBUSB_XMMdq_XMMdq", 1493}, {"PSUBUSW_XMMdq_XMMdq", 1497}, {"PSUBW_XMMdq_XMMdq", 1501},
      {"PXOR_XMMdq_XMMdq", 1555}, {"SUB_GPR8_GPR8_28", 1857}, {"SUB_GPR8_GPR8_2A", 1858},
      {"SUB_GPRv_GPRv_29", 1862}, {"SUB_GPRv_GPRv_2B", 1863}, {"VPCMPGTB_XMMdq_XMMdq_XMMdq", 4017},
      {"VPCMPGTD_XMMdq_XMMdq_XMMdq", 4027}, {"VPCMPGTQ_XMMdq_XMMdq_XMMdq", 4037},
      {"VPCMPGTW_XMMdq_XMMdq_XMMdq", 4047}, {"VPSUBB_XMMdq_XMMdq_XMMdq", 5417},
      {"VPSUBD_XMMdq_XMMdq_XMMdq", 5427}, {"VPSUBQ_XMMdq_XMMdq_XMMdq", 5437},
      {"VPSUBSB_XMMdq_XMMdq_XMMdq", 5447}, {"VPSUBSW_XMMdq_XMMdq_XMMdq", 5457},
      {"VPSUBUSB_XMMdq_XMMdq_XMMdq", 5467}, {"VPSUBUSW_XMMdq_XMMdq_XMMdq", 5477},
      {"VPSUBW_XMMdq_XMMdq_XMMdq", 5487}, {"VPXOR_XMMdq_XMMdq_XMMdq", 5641},
      {"VXORPD_XMMdq_XMMdq_XMMdq", 5962}, {"VXORPD_YMMqq_YMMqq_YMMqq", 5968},
      {"VXORPS_XMMdq_XMMdq_XMMdq", 5972}, {"VXORPS_YMMqq_YMMqq_YMMqq", 5978}, {"XOR_GPR8_GPR8_30", 6009},
      {"XOR_GPR8_GPR8_32", 6010}, {"XOR_GPRv_GPRv_31", 6014}, {"XOR_GPRv_GPRv_33", 6015},
      {"XORPD_XMMpd_XMMpd", 6027}, {"XORPS_XMMps_XMMps", 6029},
     }},
    {"IsZeroIdiom (not merging, true)",
     {
      {"KXNORB_MASKmskw_MASKmskw_MASKmskw_AVX512", 758}, {"KXNORD_MASKmskw_MASKmskw_MASKmskw_AVX512", 759},
      {"KXNORQ_MASKmskw_MASKmskw_MASKmskw_AVX512", 760}, {"KXNORW_MASKmskw_MASKmskw_MASKmskw_AVX512", 761},
      {"KXORB_MASKmskw_MASKmskw_MASKmskw_AVX512", 762}, {"KXORD_MASKmskw_MASKmskw_MASKmskw_AVX512", 763},
      {"KXORQ_MASKmskw_MASKmskw_MASKmskw_AVX512", 764}, {"KXORW_MASKmskw_MASKmskw_MASKmskw_AVX512", 765},
      {"VPCMPEQB_YMMqq_YMMqq_YMMqq", 3975}, {"VPCMPEQD_YMMqq_YMMqq_YMMqq", 3985},
      {"VPCMPEQQ_YMMqq_YMMqq_YMMqq", 3995}, {"VPCMPEQW_YMMqq_YMMqq_YMMqq", 4005},
     }},
    {"IsZeroIdiom (not merging, false)",
     {
      {"VPCMPGTB_YMMqq_YMMqq_YMMqq", 4019}, {"VPCMPGTD_YMMqq_YMMqq_YMMqq", 4029},
      {"VPCMPGTQ_YMMqq_YMMqq_YMMqq", 4039}, {"VPCMPGTW_YMMqq_YMMqq_YMMqq", 4049},
      {"VPSUBB_YMMqq_YMMqq_YMMqq", 5421}, {"VPSUBD_YMMqq_YMMqq_YMMqq", 5431},
      {"VPSUBD_ZMMu32_MASKmskw_ZMMu32_ZMMu32_AVX512", 5435}, {"VPSUBQ_YMMqq_YMMqq_YMMqq", 5441},
      {"VPSUBQ_ZMMu64_MASKmskw_ZMMu64_ZMMu64_AVX512", 5445}, {"VPSUBSB_YMMqq_YMMqq_YMMqq", 5453},
      {"VPSUBSW_YMMqq_YMMqq_YMMqq", 5463}, {"VPSUBUSB_YMMqq_YMMqq_YMMqq", 5471},
      {"VPSUBUSW_YMMqq_YMMqq_YMMqq", 5481}, {"VPSUBW_YMMqq_YMMqq_YMMqq", 5491},
      {"VPXOR_YMMqq_YMMqq_YMMqq", 5643}, {"VPXORD_ZMMu32_MASKmskw_ZMMu32_ZMMu32_AVX512", 5649},
      {"VPXORQ_ZMMu64_MASKmskw_ZMMu64_ZMMu64_AVX512", 5655},
     }},
    {"GetEspOffset call",
     {
      {"CALL_FAR_MEMp2", 231}, {"CALL_FAR_PTRp_IMMw", 232}, {"CALL_NEAR_GPRv", 233}, {"CALL_NEAR_MEMv", 234},
      {"CALL_NEAR_RELBRd", 235}, {"CALL_NEAR_RELBRz", 236},
     }},
    {"GetEspOffset push",
     {
      {"PUSH_CS", 1536}, {"PUSH_DS", 1537}, {"PUSH_ES", 1538}, {"PUSH_FS", 1539}, {"PUSH_GPRv_50", 1540},
      {"PUSH_GPRv_FFr6", 1541}, {"PUSH_GS", 1542}, {"PUSH_IMMb", 1543}, {"PUSH_IMMz", 1544},
      {"PUSH_MEMv", 1545}, {"PUSH_SS", 1546},
     }},
    {"GetEspOffset pop",
     {
      {"POP_DS", 1361}, {"POP_ES", 1362}, {"POP_FS", 1363}, {"POP_GPRv_51", 1364}, {"POP_GPRv_8F", 1365},
      {"POP_GS", 1366}, {"POP_MEMv", 1367}, {"POP_SS", 1368},
     }},
};

// The iclasses never micro-fused; 289 of them.
const char* const kMicroFusionExcluded[] = {
    "AESKEYGENASSIST", "BLENDPD", "BLENDPS", "BSWAP", "CMPPD", "CMPPS", "CMPSD_XMM", "CMPSS", "DPPD", "DPPS",
    "EXTRACTPS", "IMUL", "INSERTPS", "KMOVB", "KMOVD", "KMOVQ", "KMOVW", "MASKMOVDQU", "MASKMOVQ", "MOV",
    "MOVAPD", "MOVAPS", "MOVBE", "MOVD", "MOVDDUP", "MOVDQ2Q", "MOVDQA", "MOVDQU", "MOVHLPS", "MOVHPD",
    "MOVHPS", "MOVLHPS", "MOVLPD", "MOVLPS", "MOVMSKPD", "MOVMSKPS", "MOVNTDQ", "MOVNTI", "MOVNTPD", "MOVNTPS",
    "MOVNTQ", "MOVQ", "MOVQ2DQ", "MOVSD_XMM", "MOVSHDUP", "MOVSLDUP", "MOVSS", "MOVSX", "MOVSXD", "MOVUPD",
    "MOVUPS", "MOVZX", "MOV_CR", "MOV_DR", "MPSADBW", "PALIGNR", "PBLENDW", "PCLMULQDQ", "PCMPESTRI",
    "PCMPESTRM", "PCMPISTRI", "PCMPISTRM", "PEXTRB", "PEXTRD", "PEXTRQ", "PEXTRW", "PINSRB", "PINSRD",
    "PINSRQ", "PINSRW", "PSHUFD", "PSHUFHW", "PSHUFLW", "PSHUFW", "RORX", "ROUNDPD", "ROUNDPS", "ROUNDSD",
    "ROUNDSS", "SHLD", "SHRD", "SHUFPD", "SHUFPS", "VAESKEYGENASSIST", "VALIGND", "VALIGNQ", "VBLENDPD",
    "VBLENDPS", "VBROADCASTF128", "VBROADCASTF32X2", "VBROADCASTF32X4", "VBROADCASTF32X8", "VBROADCASTF64X2",
    "VBROADCASTF64X4", "VBROADCASTI128", "VBROADCASTI32X2", "VBROADCASTI32X4", "VBROADCASTI32X8",
    "VBROADCASTI64X2", "VBROADCASTI64X4", "VBROADCASTSD", "VBROADCASTSS", "VCMPPD", "VCMPPS", "VCMPSD",
    "VCMPSS", "VCVTPS2PH", "VDBPSADBW", "VDPPD", "VDPPS", "VEXTRACTF128", "VEXTRACTF32X4", "VEXTRACTF32X8",
    "VEXTRACTF64X2", "VEXTRACTF64X4", "VEXTRACTI128", "VEXTRACTI32X4", "VEXTRACTI32X8", "VEXTRACTI64X2",
    "VEXTRACTI64X4", "VEXTRACTPS", "VFIXUPIMMPD", "VFIXUPIMMPS", "VFIXUPIMMSD", "VFIXUPIMMSS", "VGETMANTPD",
    "VGETMANTPS", "VGETMANTSD", "VGETMANTSS", "VINSERTF128", "VINSERTF32X4", "VINSERTF32X8", "VINSERTF64X2",
    "VINSERTF64X4", "VINSERTI128", "VINSERTI32X4", "VINSERTI32X8", "VINSERTI64X2", "VINSERTI64X4", "VINSERTPS",
    "VMOVAPD", "VMOVAPS", "VMOVD", "VMOVDDUP", "VMOVDQA", "VMOVDQA32", "VMOVDQA64", "VMOVDQU", "VMOVDQU16",
    "VMOVDQU32", "VMOVDQU64", "VMOVDQU8", "VMOVHLPS", "VMOVHPD", "VMOVHPS", "VMOVLHPS", "VMOVLPD", "VMOVLPS",
    "VMOVMSKPD", "VMOVMSKPS", "VMOVNTDQ", "VMOVNTDQA", "VMOVNTPD", "VMOVNTPS", "VMOVQ", "VMOVSD", "VMOVSHDUP",
    "VMOVSLDUP", "VMOVSS", "VMOVUPD", "VMOVUPS", "VMPSADBW", "VPALIGNR", "VPBLENDD", "VPBLENDW",
    "VPBROADCASTB", "VPBROADCASTD", "VPBROADCASTMB2Q", "VPBROADCASTMW2D", "VPBROADCASTQ", "VPBROADCASTW",
    "VPCLMULQDQ", "VPCMPB", "VPCMPD", "VPCMPESTRI", "VPCMPESTRM", "VPCMPISTRI", "VPCMPISTRM", "VPCMPQ",
    "VPCMPUB", "VPCMPUD", "VPCMPUQ", "VPCMPUW", "VPCMPW", "VPERM2F128", "VPERM2I128", "VPERMILPD", "VPERMILPS",
    "VPERMPD", "VPERMQ", "VPEXTRB", "VPEXTRD", "VPEXTRQ", "VPEXTRW", "VPINSRB", "VPINSRD", "VPINSRQ",
    "VPINSRW", "VPMOVB2M", "VPMOVD2M", "VPMOVDB", "VPMOVDW", "VPMOVM2B", "VPMOVM2D", "VPMOVM2Q", "VPMOVM2W",
    "VPMOVQ2M", "VPMOVQB", "VPMOVQD", "VPMOVQW", "VPMOVSDB", "VPMOVSDW", "VPMOVSQB", "VPMOVSQD", "VPMOVSQW",
    "VPMOVSWB", "VPMOVSXBD", "VPMOVSXBQ", "VPMOVSXBW", "VPMOVSXDQ", "VPMOVSXWD", "VPMOVSXWQ", "VPMOVUSDB",
    "VPMOVUSDW", "VPMOVUSQB", "VPMOVUSQD", "VPMOVUSQW", "VPMOVUSWB", "VPMOVW2M", "VPMOVWB", "VPMOVZXBD",
    "VPMOVZXBQ", "VPMOVZXBW", "VPMOVZXDQ", "VPMOVZXWD", "VPMOVZXWQ", "VPROLD", "VPROLQ", "VPRORD", "VPRORQ",
    "VPSHUFD", "VPSHUFHW", "VPSHUFLW", "VPSLLD", "VPSLLDQ", "VPSLLQ", "VPSLLW", "VPSRAD", "VPSRAQ", "VPSRAW",
    "VPSRLD", "VPSRLDQ", "VPSRLQ", "VPSRLW", "VPTERNLOGD", "VPTERNLOGQ", "VRANGEPD", "VRANGEPS", "VRANGESD",
    "VRANGESS", "VREDUCEPD", "VREDUCEPS", "VREDUCESD", "VREDUCESS", "VRNDSCALEPD", "VRNDSCALEPS",
    "VRNDSCALESD", "VRNDSCALESS", "VROUNDPD", "VROUNDPS", "VROUNDSD", "VROUNDSS", "VSHUFF32X4", "VSHUFF64X2",
    "VSHUFI32X4", "VSHUFI64X2", "VSHUFPD", "VSHUFPS", "XCHG",
};

// Finds a bridge membership list by linear search over MemberLists(), comparing each list's name
// with the given string. It returns the first list that matches, or nullptr when none does, which
// the callers turn into an ASSERT failure.
const MemberList* listNamed(const std::string& name) {
  // With duplicate names, the first list in MemberLists() order wins.
  for (const MemberList& l : MemberLists()) {
    // Returns the address of the element inside the range MemberLists() gives, with no copy made.
    if (name == l.name) return &l;
  }
  return nullptr;
}

// For each stated predicate, checks two things. Each stated number round-trips through the
// decoder's name tables in both directions, and the bridge list holds exactly the stated numbers.
// For example, IsMacroFusionCandidate states ADD as 8, so zan_iclass_enum_t_from_str("ADD") must
// give 8, zan_iclass_enum_t2str(8) must give "ADD", and 8 must be among that list's members.
TEST(ClassNumbers, StatedNumbersAreTheDecodersAndTheListsHoldThem) {
  for (const StatedList& stated : kStated) {
    SCOPED_TRACE(stated.predicate);
    const MemberList* list = listNamed(stated.predicate);
    // ASSERT leaves the test body, so one list missing from the bridge skips all later predicates
    // too.
    ASSERT_NE(list, nullptr);
    std::vector<uint32_t> expected;
    for (const Named& n : stated.members) {
      SCOPED_TRACE(n.name);
      // The list's own flag picks the table. IsInterstack, for instance, states iform names like
      // "MOVD_XMMdq_GPR32", while IsMacroFusionCandidate states iclass names like "CMP".
      if (list->byIform) {
        // Checks name to number, then number to name. The two checks together catch a right number
        // given with a wrong name, and a name that resolves to a different number.
        EXPECT_EQ(zan_iform_enum_t_from_str(n.name), n.number);
        EXPECT_STREQ(zan_iform_enum_t2str(n.number), n.name);
      } else {
        EXPECT_EQ(zan_iclass_enum_t_from_str(n.name), n.number);
        EXPECT_STREQ(zan_iclass_enum_t2str(n.number), n.name);
      }
      expected.push_back(n.number);
    }
    // Copies the list's members into uint32_t values so they compare element by element with the
    // stated numbers.
    std::vector<uint32_t> actual(list->members.begin(), list->members.end());
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    // After both sorts, equality means the same numbers with the same multiplicities. For
    // IsVblendvIform the list must be exactly {823, 824, 1138}, with no extra member and none
    // missing.
    EXPECT_EQ(actual, expected);
  }
}

// Checks the bridge's list of iclasses excluded from micro-fusion against the 289 names above.
// Here the numbers come from the decoder's iclass table, not from stated values.
TEST(ClassNumbers, MicroFusionExclusions) {
  // The exclusion list is found under its own name and holds iclass numbers. The test always
  // converts with the iclass table and never reads byIform.
  const MemberList* list = listNamed("IsMicroFusionCandidate (excluded)");
  ASSERT_NE(list, nullptr);
  // std::size counts the array's entries at compile time. This keeps the stated count of 289 tied
  // to the array, so adding or removing a name without updating the count fails.
  EXPECT_EQ(std::size(kMicroFusionExcluded), 289u);
  std::vector<uint32_t> expected;
  for (const char* name : kMicroFusionExcluded) {
    // Each name is resolved through the iclass table.
    const uint32_t n = zan_iclass_enum_t_from_str(name);
    // A name must map to a nonzero number, which the test takes as the decoder knowing it. The
    // name is streamed into the failure message because there is no SCOPED_TRACE here.
    EXPECT_NE(n, 0u) << name;
    expected.push_back(n);
  }
  // Member values are copied into uint32_t, as in the stated-list test.
  std::vector<uint32_t> actual(list->members.begin(), list->members.end());
  std::sort(expected.begin(), expected.end());
  std::sort(actual.begin(), actual.end());
  // Sorted comparison: the list must hold each resolved iclass exactly once and nothing else. A
  // name repeated in the array would need the same number repeated in the list.
  EXPECT_EQ(actual, expected);
}

// The single numbers the rules compare with.
TEST(ClassNumbers, SingleNumbers) {
  // Single iforms that rules compare with directly, each checked both ways against the iform
  // table.
  const Named iforms[] = {{"VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 1955}, {"VZEROALL", 5981},
                          {"VZEROUPPER", 5982}, {"RET_NEAR", 1631}, {"RET_NEAR_IMMw", 1632},
                          {"ADD_GPRv_GPRv_01", 39}, {"MOV_MEMv_GPRv", 840}};
  for (const Named& n : iforms) {
    EXPECT_EQ(zan_iform_enum_t_from_str(n.name), n.number) << n.name;
    EXPECT_STREQ(zan_iform_enum_t2str(n.number), n.name);
  }
  // Register numbers at the edges of the ranges that consolidate and trackedRegClass in zan.cpp
  // test. AX 42 and R15W 57 bound the 16-bit range that consolidate maps to 100..115. XMM0 186 and
  // XMM31 217 bound the range mapped to 200..231. SP 46, ESP 62 and RSP 78 are kRegSP, kRegESP and
  // kRegRSP in zan.h.
  const Named regs[] = {{"K0", 114}, {"SP", 46}, {"ESP", 62}, {"RSP", 78}, {"FLAGS", 39}, {"EFLAGS", 40},
                        {"RFLAGS", 41}, {"AX", 42}, {"R15W", 57}, {"EAX", 58}, {"R15D", 73}, {"RAX", 74},
                        {"R15", 89}, {"AL", 90}, {"R15B", 105}, {"AH", 106}, {"BH", 109}, {"K7", 121},
                        {"MMX0", 122}, {"MMX7", 129}, {"XMM0", 186}, {"XMM31", 217}, {"YMM0", 218},
                        {"YMM31", 249}, {"ZMM0", 250}, {"ZMM31", 281}};
  // Registers round-trip through zan_reg_enum_t_from_str, and back through zan_reg_enum_name
  // rather than a t2str function.
  for (const Named& n : regs) {
    EXPECT_EQ(zan_reg_enum_t_from_str(n.name), n.number) << n.name;
    EXPECT_STREQ(zan_reg_enum_name(n.number), n.name);
  }
  // The category and extension numbers the rules compare with, as the decoder's enumerations name them.
  EXPECT_EQ(ZAN_CATEGORY_AVX512, 6u);
  EXPECT_EQ(ZAN_CATEGORY_BLEND_MASKED, 13u);
  EXPECT_EQ(ZAN_CATEGORY_BROADCAST, 16u);
  EXPECT_EQ(ZAN_CATEGORY_COND_BR, 24u);
  EXPECT_EQ(ZAN_CATEGORY_DATAXFER, 27u);
  EXPECT_EQ(ZAN_CATEGORY_KMASK, 38u);
  EXPECT_EQ(ZAN_CATEGORY_LOGICAL, 39u);
  EXPECT_EQ(ZAN_CATEGORY_FMA, 74u);
  // Extension constants. AVX512EVEX at 6 is the value Zan::IsExtAVX512EVEX compares
  // facts.extension with.
  EXPECT_EQ(ZAN_EXTENSION_AES, 2u);
  EXPECT_EQ(ZAN_EXTENSION_AVX, 3u);
  EXPECT_EQ(ZAN_EXTENSION_AVX2, 4u);
  EXPECT_EQ(ZAN_EXTENSION_AVX2GATHER, 5u);
  EXPECT_EQ(ZAN_EXTENSION_AVX512EVEX, 6u);
  EXPECT_EQ(ZAN_EXTENSION_AVX512VEX, 7u);
  EXPECT_EQ(ZAN_EXTENSION_PCLMULQDQ, 28u);
  EXPECT_EQ(ZAN_EXTENSION_SSE, 41u);
  EXPECT_EQ(ZAN_EXTENSION_SSE2, 42u);
  EXPECT_EQ(ZAN_EXTENSION_SSE3, 43u);
  EXPECT_EQ(ZAN_EXTENSION_SSE4, 44u);
  EXPECT_EQ(ZAN_EXTENSION_SSSE3, 46u);

  // And the iform rows that carry them, among them the forms of the SSE family (region 1 and the
  // zero idioms read the extension) and general-purpose forms the rules must not mistake for them.
  zan_tables_init();
  // Expected category and extension per iform, written as raw numbers. Rows such as
  // VADDPS..._AVX512 with (6, 6) tie back to the constants above. Rows whose numbers no constant
  // names are checked as numbers only.
  const struct {
    const char* iform;
    uint32_t category, extension;
  } rows[] = {
      {"VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 6, 6},
      {"VBLENDMPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512", 13, 6},
      {"VBROADCASTSS_YMMqq_XMMdq", 16, 4},
      {"JNZ_RELBRb", 24, 9},
      {"XBEGIN_RELBRz", 24, 37},
      {"XEND", 24, 37},
      {"MOV_GPRv_GPRv_89", 27, 9},
      {"MOVSXD_GPRv_GPR32", 27, 22},
      {"KXORW_MASKmskw_MASKmskw_MASKmskw_AVX512", 38, 7},
      {"AND_GPRv_GPRv_21", 39, 9},
      {"VPTESTMD_MASKmskw_MASKmskw_ZMMu32_ZMMu32_AVX512", 39, 6},
      {"VFMADD231PS_XMMdq_XMMdq_XMMdq", 74, 19},
      {"AESENC_XMMdq_XMMdq", 2, 2},
      {"VADDPS_YMMqq_YMMqq_YMMqq", 3, 3},
      {"VPADDD_YMMqq_YMMqq_YMMqq", 4, 4},
      {"VBLENDVPS_YMMqq_YMMqq_YMMqq_YMMqq", 3, 3},
      {"VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", 5, 5},
      {"PCLMULQDQ_XMMdq_XMMdq_IMMb", 46, 28},
      {"ADDPS_XMMps_XMMps", 66, 41},
      {"PXOR_XMMdq_XMMdq", 39, 42},
      {"PADDB_XMMdq_XMMdq", 66, 42},
      {"PADDB_MMXq_MMXq", 43, 24},
      {"ADDSUBPS_XMMps_XMMps", 66, 43},
      {"PMULLD_XMMdq_XMMdq", 66, 44},
      {"PCMPESTRI_XMMdq_XMMdq_IMMb", 68, 44},
      {"PSHUFB_XMMdq_XMMdq", 66, 46},
      {"CALL_NEAR_RELBRd", 17, 9},
      {"RET_NEAR", 56, 9},
      {"JMP_RELBRb", 73, 9},
      {"PUSH_GPRv_50", 52, 9},
      {"POP_GPRv_51", 48, 9},
      {"LEA_GPRv_AGEN", 42, 9},
      {"CMOVZ_GPRv_GPRv", 22, 9},
      {"SETZ_GPR8", 61, 9},
      {"NOP_90", 45, 9},
      {"NOP_GPRv_GPRv_0F1F", 76, 9},
      {"SHL_GPRv_IMMb_C1r4", 64, 9},
      {"ROL_GPRv_IMMb", 57, 9},
      {"BT_GPRv_GPRv", 12, 9},
      {"SHA256RNDS2_XMMi32_XMMi32_SHA", 63, 39},
      {"EXTRQ_XMMq_IMMb_IMMb", 66, 45},
      {"ENDBR64", 18, 13},
      {"FADD_ST0_X87", 77, 51},
  };
  // Runs after zan_tables_init(), which this test calls before reading any category or extension.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.iform);
    const uint32_t iform = zan_iform_enum_t_from_str(r.iform);
    // ASSERT stops the whole test at the first unknown iform. The checks after the loop then do
    // not run.
    ASSERT_NE(iform, 0u);
    // Category and extension are checked independently, so one wrong field does not hide the
    // other.
    EXPECT_EQ(zan_iform_to_category(iform), r.category);
    EXPECT_EQ(zan_iform_to_extension(iform), r.extension);
  }
  // Each category a rule compares with holds the classes it stands for, and no others: counted by
  // iclass over every iform, with the first and last class of the computational AVX-512 forms.
  std::map<uint32_t, std::set<uint32_t>> classes;
  // Walks every iform number from 1 up to, but not including, zan_iform_enum_t_last(). Every one
  // must have a nonzero category and extension, and each iform adds its iclass to its category's
  // set.
  for (uint32_t iform = 1; iform < static_cast<uint32_t>(zan_iform_enum_t_last()); ++iform) {
    EXPECT_NE(zan_iform_to_category(iform), 0u) << zan_iform_enum_t2str(iform);
    EXPECT_NE(zan_iform_to_extension(iform), 0u) << zan_iform_enum_t2str(iform);
    // A set keeps each iclass once, so many iforms of one iclass count as one class in the sizes
    // checked below.
    classes[zan_iform_to_category(iform)].insert(zan_iform_to_iclass(iform));
  }
  // Distinct iclass counts per category, keyed by the category numbers checked above. For example,
  // category 13 must hold exactly 6 iclasses across all iforms.
  const std::pair<uint32_t, size_t> counts[] = {{6, 254}, {13, 6}, {16, 20}, {24, 24}, {27, 110}, {38, 51}, {74, 60}};
  // operator[] inserts an empty set for a category no iform carries, so an absent category reports
  // a size of 0 instead of crashing.
  for (const auto& [category, n] : counts) EXPECT_EQ(classes[category].size(), n) << "category " << category;
  EXPECT_STREQ(zan_iclass_enum_t2str(*classes[6].begin()), "VADDPD");
  EXPECT_STREQ(zan_iclass_enum_t2str(*classes[6].rbegin()), "VUNPCKLPS");
  // Attribute numbers are pinned the same way as the category and extension constants.
  EXPECT_EQ(ZAN_ATTRIBUTE_SIMD_SCALAR, 71u);
  EXPECT_EQ(ZAN_ATTRIBUTE_BYTEOP, 3u);
}

}  // namespace
}  // namespace tolm::zan
