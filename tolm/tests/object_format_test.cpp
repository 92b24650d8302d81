// Files whose header says 32-bit x86 are refused before any decoding; raw files and 64-bit objects
// (x32 objects included, which hold 64-bit-mode code) are analysed as before.
#include "tolm/object_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "process.h"

namespace tolm {
namespace {

const std::string kExe = TOLM_EXE;
const std::string kExamples = std::string(TOLM_SOURCE_DIR) + "/examples";

// The loop of a 32-bit program between the markers of examples/tolm_markers.h. Read as 64-bit code,
// `dec ecx` (49) is a REX prefix of the branch: three instructions where there are four.
const std::string kLoop32 =
    "#include \"tolm_markers.h\"\n.text\n TOLM_START\n1:\n add (%edi), %eax\n add $4, %edi\n dec %ecx\n jnz 1b\n"
    " TOLM_END\n ret\n";
const std::string kLoop64 =
    "#include \"tolm_markers.h\"\n.text\n TOLM_START\n1:\n add (%rdi), %rax\n add $8, %rdi\n dec %rcx\n jnz 1b\n"
    " TOLM_END\n ret\n";

void shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// Preprocesses `source` with the markers' header and assembles it with `as <asFlags>`.
std::string assemble(const std::string& dir, const std::string& name, const std::string& source,
                     const std::string& asFlags) {
  const std::string base = dir + "/" + name;
  tolm_test::WriteFile(base + ".S", source);
  shell("cc -E -P -x assembler-with-cpp -I'" + kExamples + "' '" + base + ".S' -o '" + base + ".s'");
  shell("as " + asFlags + " -o '" + base + ".o' '" + base + ".s'");
  return name + ".o";
}

std::string refusal(const std::string& file, const std::string& what) {
  return "FATAL: " + file + " is " + what + ": tolm reads 64-bit code only\n";
}

TEST(ThirtyTwoBitObjects, RefusedBeforeDecodingOthersAnalysed) {
  const std::string dir = tolm_test::FreshDirectory("ThirtyTwoBitObjects");
  const std::string o32 = assemble(dir, "loop32", kLoop32, "--32");
  const std::string o64 = assemble(dir, "loop64", kLoop64, "--64");
  const std::string x32 = assemble(dir, "loopx32", kLoop64, "--x32");
  const std::string iamcu = assemble(dir, "iamcu", kLoop32, "--32 -march=iamcu");
  shell("cd '" + dir + "' && objcopy -O binary -j .text loop32.o loop32.bin && objcopy -O pe-i386 loop32.o coff32.obj && objcopy -O pei-i386 loop32.o image32.exe"
        " && objcopy -O pe-x86-64 loop64.o coff64.obj && objcopy -O pe-bigobj-x86-64 loop64.o big64.obj"
        " && ar rc lib32.a loop32.o loop64.o && ar rc lib64.a loop32.bin loop64.o"
        " && printf abc > odd.txt && ar rc odd32.a odd.txt loop32.o");
  struct Case {
    std::string file;
    std::string err;  // empty: analysed
    int instructions;
  } cases[] = {
      {o32, refusal(o32, "an ELF file of class 32 for EM_386 (32-bit x86)"), 0},
      {iamcu, refusal(iamcu, "an ELF file of class 32 for EM_IAMCU (32-bit x86)"), 0},
      {"coff32.obj", refusal("coff32.obj", "a COFF object for machine 0x14c (i386)"), 0},
      {"image32.exe", refusal("image32.exe", "a PE image for machine 0x14c (i386)"), 0},
      {"lib32.a", refusal("lib32.a", "an ELF file of class 32 for EM_386 (32-bit x86), a member of an ar archive"), 0},
      // The member after one of odd size begins past its byte of padding.
      {"odd32.a", refusal("odd32.a", "an ELF file of class 32 for EM_386 (32-bit x86), a member of an ar archive"), 0},
      // No header: the bytes are read as 64-bit code, as always (and `dec ecx` merges into the branch).
      {"loop32.bin", "", 3},
      {o64, "", 4},
      {x32, "", 4},
      {"coff64.obj", "", 4},
      {"big64.obj", "", 4},
      // The member that holds the first start marker is a raw file: nothing says 32-bit there.
      {"lib64.a", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const tolm_test::Outcome o = tolm_test::Run(kExe, {"-reduceout", c.file}, dir);
    EXPECT_EQ(o.err, c.err);
    if (c.err.empty()) {
      EXPECT_EQ(o.status, 0);
      EXPECT_NE(o.out.find("Total Num Of Uops:"), std::string::npos) << o.out;
      static const std::regex row(R"(\n\|\s+[0-9])");
      const auto rows = std::distance(std::sregex_iterator(o.out.begin(), o.out.end(), row), std::sregex_iterator());
      EXPECT_EQ(rows, c.instructions) << o.out;
    } else {
      EXPECT_EQ(o.status, 1);
      EXPECT_EQ(o.out, "");
    }
  }
  // A stream is judged by its first bytes.
  const tolm_test::Outcome piped =
      tolm_test::Run("/bin/sh", {"-c", "cat " + o32 + " | exec '" + kExe + "' /dev/stdin"}, dir);
  EXPECT_EQ(piped.err, refusal("/dev/stdin", "an ELF file of class 32 for EM_386 (32-bit x86)"));
  EXPECT_EQ(piped.status, 1);
}

// A stream is read once, and the headers that decide lie anywhere in it: a COFF object's symbol table
// at its end, an archive's member headers all along it. Objects and archives of more than the 64 KiB
// a stream keeps from its start are judged through a pipe as they are as files (a 32-bit object past
// those 64 KiB was once analysed as 64-bit code).
TEST(ThirtyTwoBitObjects, StreamsAreJudgedAsFiles) {
  const std::string dir = tolm_test::FreshDirectory("ThirtyTwoBitStreams");
  // 70,000 bytes of data after the loop, and a symbol: the symbol table lies past the first 64 KiB.
  const std::string big = "\n.globl f\nf:\n.data\n .fill 70000, 1, 0\n";
  const std::string o32 = assemble(dir, "big32", kLoop32 + big, "--32");
  const std::string o64 = assemble(dir, "big64", kLoop64 + big, "--64");
  const std::string small32 = assemble(dir, "loop32", kLoop32, "--32");
  const std::string small64 = assemble(dir, "loop64", kLoop64, "--64");
  // 200,000 bytes of a section before the loop's: the member's header lies far before its block.
  std::string front = kLoop32;
  front.replace(front.find(".text"), 5, ".section .big, \"a\"\n .fill 200000, 1, 0\n.section .code, \"ax\"");
  const std::string front32 = assemble(dir, "front32", front, "--32");
  // 100,000 bytes before the loop: the member's header and its block come in different reads.
  std::string deep = kLoop32;
  deep.replace(deep.find(".text"), 5, ".section .big, \"a\"\n .fill 100000, 1, 0\n.section .code, \"ax\"");
  assemble(dir, "deep32", deep, "--32");
  shell("cd '" + dir +
        "' && objcopy -O pe-i386 big32.o big32.obj && objcopy -O pe-x86-64 big64.o big64.obj"
        " && head -c 70001 /dev/zero > filler.bin && printf abc > odd.txt"
        " && ar rc far32.a filler.bin loop32.o && ar rc farcoff32.a filler.bin big32.obj"
        " && ar rc far64.a filler.bin loop64.o && ar rc farodd32.a filler.bin odd.txt loop32.o"
        " && ar rc many32.a $(for i in $(seq 1 40); do cp filler.bin f$i.bin; echo f$i.bin; done) loop32.o"
        " && ar rc inner32.a filler.bin front32.o && ar rc nested32.a inner32.a"
        " && ar rc late32.a filler.bin deep32.o");
  const std::string elfMember = "an ELF file of class 32 for EM_386 (32-bit x86), a member of an ar archive";
  struct Case {
    std::string file;
    std::string what;  // empty: analysed
  } cases[] = {
      {"big32.obj", "a COFF object for machine 0x14c (i386)"},
      {"far32.a", elfMember},
      {"farcoff32.a", "a COFF object for machine 0x14c (i386), a member of an ar archive"},
      {"farodd32.a", elfMember},
      {"many32.a", elfMember},
      // The stream's first 64 KiB end inside the first member; the head of the second, the latest
      // member when it passes, is kept until its start marker comes, 100,000 bytes on.
      {"late32.a", elfMember},
      {o32, "an ELF file of class 32 for EM_386 (32-bit x86)"},
      {"big64.obj", ""},
      {"far64.a", ""},
      {o64, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const tolm_test::Outcome asFile = tolm_test::Run(kExe, {"-reduceout", c.file}, dir);
    const tolm_test::Outcome piped =
        tolm_test::Run("/bin/sh", {"-c", "cat " + c.file + " | exec '" + kExe + "' -reduceout /dev/stdin"}, dir);
    // And a pipe that goes on after the object: reading on for a header stops once it has passed.
    const tolm_test::Outcome endless = tolm_test::Run(
        "/bin/sh", {"-c", "(cat " + c.file + "; exec yes) | exec '" + kExe + "' -reduceout /dev/stdin"}, dir);
    // And a pipe read 64 KiB at a time, whatever the size of the host's pipes.
    constexpr size_t kRead = size_t{64} << 10;
    tolm_test::Launch inReads;
    const std::string bytes = tolm_test::ReadFile(dir + "/" + c.file);
    for (size_t at = 0; at < bytes.size(); at += kRead) inReads.pieces.push_back(bytes.substr(at, kRead));
    const tolm_test::Outcome split = tolm_test::Run(kExe, {"-reduceout", "/dev/stdin"}, dir, inReads);
    if (c.what.empty()) {
      for (const tolm_test::Outcome* o : {&asFile, &piped, &endless, &split}) {
        EXPECT_EQ(o->status, 0) << o->rawErr;
        EXPECT_NE(o->out.find("Block Throughput: 1.00 Cycles"), std::string::npos) << o->out;
      }
      EXPECT_EQ(piped.out, asFile.out);
      EXPECT_EQ(split.out, asFile.out);
    } else {
      EXPECT_EQ(asFile.err, refusal(c.file, c.what));
      EXPECT_EQ(piped.err, refusal("/dev/stdin", c.what));
      EXPECT_EQ(endless.err, refusal("/dev/stdin", c.what));
      EXPECT_EQ(split.err, refusal("/dev/stdin", c.what));
      for (const tolm_test::Outcome* o : {&asFile, &piped, &endless, &split}) {
        EXPECT_EQ(o->status, 1);
        EXPECT_EQ(o->out, "");
      }
    }
  }
  // An archive inside an archive: an inner member header past the outer member's first 64 KiB is
  // kept only when it comes in the last read, with the markers; else the stream is refused for want
  // of it, never analysed. In nested32.a it lies 200,000 bytes before the block.
  const std::string notChecked =
      "FATAL: /dev/stdin: the header could not be checked for 32-bit x86 code, the parts of a stream it needs "
      "were not kept; give it as a regular file\n";
  const tolm_test::Outcome nested = tolm_test::Run(kExe, {"nested32.a"}, dir);
  EXPECT_EQ(nested.err, refusal("nested32.a", elfMember + ", a member of an ar archive"));
  const tolm_test::Outcome nestedPiped =
      tolm_test::Run("/bin/sh", {"-c", "cat nested32.a | exec '" + kExe + "' /dev/stdin"}, dir);
  EXPECT_EQ(nestedPiped.err, notChecked);
  EXPECT_EQ(nestedPiped.status, 1);
  EXPECT_EQ(nestedPiped.out, "");
  // far32.a inside an archive: the inner header of loop32.o lies 70,000 bytes in, just before the
  // block; the last read begins before it, or 20 bytes into it.
  shell("cd '" + dir + "' && ar rc nestedfar32.a far32.a");
  const std::string nestedFar = tolm_test::ReadFile(dir + "/nestedfar32.a");
  const size_t innerHeader = nestedFar.find("loop32.o/");
  ASSERT_NE(innerHeader, std::string::npos);
  ASSERT_GT(innerHeader, size_t{70000});
  struct Split {
    size_t lastRead;  // where it begins
    std::string err;
  } splits[] = {
      {innerHeader, refusal("/dev/stdin", elfMember + ", a member of an ar archive")},
      {innerHeader + 20, notChecked},
  };
  for (const Split& split : splits) {
    SCOPED_TRACE("last read from " + std::to_string(split.lastRead));
    tolm_test::Launch launch;
    launch.pieces = {nestedFar.substr(0, split.lastRead), nestedFar.substr(split.lastRead)};
    const tolm_test::Outcome o = tolm_test::Run(kExe, {"/dev/stdin"}, dir, launch);
    EXPECT_EQ(o.err, split.err);
    EXPECT_EQ(o.status, 1);
  }
}

// The read that finds the markers can end inside a header the check then asks for: the front of it
// came in that read, the rest is read on for, and the whole of it is kept (its front was once dropped
// with the next read, and the stream refused as one that could not be checked). A PE image whose
// header lies at 65536 (e_lfanew), the marked loop in the DOS stub's place, through a pipe whose first
// read ends before, inside and after the signature and machine there.
TEST(ThirtyTwoBitObjects, StreamReadEndsInsideAHeader) {
  const std::string dir = tolm_test::FreshDirectory("StreamReadEndsInsideAHeader");
  assemble(dir, "loop64", kLoop64, "--64");
  shell("cd '" + dir + "' && objcopy -O binary -j .text loop64.o loop64.bin");
  const std::string loop = tolm_test::ReadFile(dir + "/loop64.bin");
  std::string image(65536 + 1024, '\0');
  image.replace(0, 2, "MZ");
  image[0x3C + 2] = 1;  // e_lfanew: 0x10000
  image.replace(0x40, loop.size(), loop);
  image.replace(65536, 6, std::string("PE\0\0\x4c\x01", 6));
  tolm_test::WriteFile(dir + "/pe32.exe", image);
  const std::string what = "a PE image for machine 0x14c (i386)";
  const tolm_test::Outcome asFile = tolm_test::Run(kExe, {"pe32.exe"}, dir);
  EXPECT_EQ(asFile.err, refusal("pe32.exe", what));
  EXPECT_EQ(asFile.status, 1);
  for (const size_t firstRead :
       {size_t{65536}, size_t{65537}, size_t{65539}, size_t{65541}, size_t{65542}, image.size()}) {
    SCOPED_TRACE("first read of " + std::to_string(firstRead) + " bytes");
    tolm_test::Launch launch;
    launch.pieces = {image.substr(0, firstRead)};
    if (firstRead < image.size()) launch.pieces.push_back(image.substr(firstRead));
    const tolm_test::Outcome piped = tolm_test::Run(kExe, {"/dev/stdin"}, dir, launch);
    EXPECT_EQ(piped.err, refusal("/dev/stdin", what));
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, "");
  }
}

// The bytes a stream keeps answer every check as the whole file does, whatever the size of the pieces
// it comes in, when it is read no further than the markers and then on as far as a check asks. Both
// give the answer each case names, so a check that went wrong for the file as well is seen too.
TEST(StreamKeeper, AnswersAsTheWholeFile) {
  using Bytes = std::vector<uint8_t>;
  auto put = [](Bytes& b, size_t at, uint64_t value, size_t width, bool bigEndian = false) {
    if (b.size() < at + width) b.resize(at + width);
    for (size_t i = 0; i < width; ++i) b[at + (bigEndian ? width - 1 - i : i)] = static_cast<uint8_t>(value >> (8 * i));
  };
  // Slices x86-64 at 100 KiB and i386 at 200 KiB, 80 KiB each, each starting with its Mach-O header.
  auto universal = [&] {
    Bytes b(300 << 10, 0);
    put(b, 0, 0xCAFEBABE, 4, true);
    put(b, 4, 2, 4, true);
    const uint32_t cpus[] = {0x01000007, 7};
    for (size_t i = 0; i < 2; ++i) {
      const size_t offset = (100 << 10) * (i + 1);
      put(b, 8 + i * 20, cpus[i], 4, true);
      put(b, 8 + i * 20 + 8, offset, 4, true);
      put(b, 8 + i * 20 + 12, 80 << 10, 4, true);
      put(b, offset, 0xFEEDFACE | (cpus[i] >> 24), 4);
      put(b, offset + 4, cpus[i], 4);
    }
    return b;
  };
  // A COFF i386 object whose symbol table ends the file, 150 KiB on.
  auto coff = [&](uint32_t symbols) {
    Bytes b(150 << 10, 0x90);
    put(b, 0, 0x14C, 2);
    put(b, 2, 1, 2);
    put(b, 8, (150 << 10) - 18 * symbols, 4);
    put(b, 12, symbols, 4);
    put(b, 16, 0, 2);
    put(b, 20 + 16, 100 << 10, 4);  // one section of 100 KiB, from offset 100
    put(b, 20 + 20, 100, 4);
    return b;
  };
  Bytes cut = coff(1);
  cut.resize(cut.size() - 1);  // the symbol table runs past the end: not a COFF object
  // A PE i386 image whose header lies at 64 KiB (e_lfanew), the block before it: pieces of 65537 bytes
  // end inside the signature the check reads.
  Bytes image(65536 + 1024, 0);
  put(image, 0, 0x5A4D, 2);
  put(image, 0x3C, 65536, 4);
  put(image, 65536, 0x4550, 4);
  put(image, 65540, 0x14C, 2);
  struct Case {
    const char* what;
    Bytes file;
    uint64_t block;
    std::optional<std::string> expected;
  } cases[] = {
      {"universal, block in the i386 slice", universal(), (200 << 10) + 100,
       "a universal Mach-O file whose CPU_TYPE_X86 (32-bit x86) slice holds the block"},
      {"universal, block in the x86-64 slice", universal(), (100 << 10) + 100, std::nullopt},
      {"COFF, symbol table at the end", coff(1), 5000, "a COFF object for machine 0x14c (i386)"},
      {"COFF, symbol table cut short", cut, 5000, std::nullopt},
      {"COFF, block outside the section", coff(1), (120 << 10), std::nullopt},
      {"PE, header at 64 KiB", image, 0x40, "a PE image for machine 0x14c (i386)"},
  };
  for (const Case& c : cases) {
    const ReadAt whole = [&c](uint64_t offset, size_t length) -> Bytes {
      if (offset >= c.file.size()) return {};
      const size_t count = std::min<uint64_t>(length, c.file.size() - offset);
      return Bytes(c.file.begin() + static_cast<std::ptrdiff_t>(offset),
                   c.file.begin() + static_cast<std::ptrdiff_t>(offset + count));
    };
    EXPECT_EQ(ThirtyTwoBitX86(whole, c.block), c.expected) << c.what;
    for (size_t pieceSize : {size_t{1000}, size_t{4096}, size_t{65536}, size_t{65537}, size_t{1} << 20}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(pieceSize));
      StreamKeeper kept;
      size_t at = 0;
      std::span<const uint8_t> last;
      auto feed = [&](bool ahead) {
        last = std::span<const uint8_t>(c.file).subspan(at, std::min(pieceSize, c.file.size() - at));
        const bool done = kept.Feed(last, c.block);
        at += last.size();
        return ahead ? done : at > c.block + 8;
      };
      auto stop = [&] {
        kept.KeepLast(last);
        if (at == c.file.size()) kept.End();
      };
      while (at < c.file.size() && !feed(false)) {
      }
      stop();
      std::optional<std::string> found;
      for (int round = 0; round < 8; ++round) {
        kept.ForgetMisses();
        found = ThirtyTwoBitX86(kept.Reader(), c.block);
        ASSERT_FALSE(kept.Missed());
        if (found || !kept.WantsAhead()) break;
        while (at < c.file.size() && !feed(true)) {
        }
        stop();
      }
      EXPECT_FALSE(kept.WantsAhead());
      EXPECT_EQ(found, c.expected);
    }
  }
}

// Read on for bytes ahead, the checks ask again from the start: what came in the last piece read
// before stays, a range that began there included; what passed before it, past the first 64 KiB, is
// missed. The stream: pieces of 70,000 bytes, the block in the second, a check that asked for 20
// bytes from 139,990 (10 of them ahead) and was read on for one piece.
TEST(StreamKeeper, KeepsTheLastPieceWhenReadOn) {
  using Bytes = std::vector<uint8_t>;
  Bytes stream(210000);
  for (size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<uint8_t>(i * 7 + i / 256);
  const std::span<const uint8_t> all(stream);
  constexpr uint64_t kBlock = 100000;
  StreamKeeper kept;
  kept.Feed(all.subspan(0, 70000), std::nullopt);
  kept.Feed(all.subspan(70000, 70000), kBlock);
  kept.KeepLast(all.subspan(70000, 70000));
  EXPECT_EQ(kept.Reader()(139990, 20), Bytes(stream.begin() + 139990, stream.begin() + 140000));
  ASSERT_TRUE(kept.WantsAhead());
  EXPECT_TRUE(kept.Feed(all.subspan(140000, 70000), kBlock));
  kept.KeepLast(all.subspan(140000, 70000));
  struct Case {
    const char* what;
    uint64_t offset;
    size_t length;
    bool kept;
  } cases[] = {
      {"the range asked for, begun in the last piece", 139990, 20, true},
      {"in the last piece, not asked for", 100000, 16, true},
      {"across the two last pieces", 139000, 2000, true},
      {"in the first 64 KiB", 65000, 16, true},
      {"passed before the last piece, past the first 64 KiB", 66000, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kept.ForgetMisses();
    const Bytes read = kept.Reader()(c.offset, c.length);
    EXPECT_EQ(kept.Missed(), !c.kept);
    if (c.kept) {
      const auto from = stream.begin() + static_cast<std::ptrdiff_t>(c.offset);
      EXPECT_EQ(read, Bytes(from, from + static_cast<std::ptrdiff_t>(c.length)));
    }
  }
}

// Headers no tool here writes, laid out by hand; `block` is where the start marker stands.
TEST(ThirtyTwoBitObjects, HeadersByHand) {
  using Bytes = std::vector<uint8_t>;
  auto put = [](Bytes& b, size_t at, uint64_t value, size_t width, bool bigEndian = false) {
    if (b.size() < at + width) b.resize(at + width);
    for (size_t i = 0; i < width; ++i) {
      b[at + (bigEndian ? width - 1 - i : i)] = static_cast<uint8_t>(value >> (8 * i));
    }
  };
  auto machO = [&](uint32_t magic, uint32_t cpu, bool bigEndian) {
    Bytes b(64, 0);
    put(b, 0, magic, 4, bigEndian);
    put(b, 4, cpu, 4, bigEndian);
    return b;
  };
  // Two slices, x86_64 at 4096 and i386 at 8192, 4096 bytes each.
  auto universal = [&](bool wide) {
    Bytes b(12288, 0);
    put(b, 0, wide ? 0xCAFEBABF : 0xCAFEBABE, 4, true);
    put(b, 4, 2, 4, true);
    const size_t entry = wide ? 32 : 20;
    const uint32_t cpus[] = {0x01000007, 7};
    for (size_t i = 0; i < 2; ++i) {
      put(b, 8 + i * entry, cpus[i], 4, true);
      put(b, 8 + i * entry + 8, 4096 * (i + 1), wide ? 8 : 4, true);
      put(b, 8 + i * entry + (wide ? 16 : 12), 4096, wide ? 8 : 4, true);
      const Bytes slice = machO(0xFEEDFACE | (cpus[i] >> 24), cpus[i], false);
      std::copy(slice.begin(), slice.end(), b.begin() + static_cast<std::ptrdiff_t>(4096 * (i + 1)));
    }
    return b;
  };
  Bytes bigObject(64, 0);
  put(bigObject, 2, 0xFFFF, 2);
  put(bigObject, 4, 2, 2);
  put(bigObject, 6, 0x14C, 2);
  const uint8_t guid[16] = {0xC7, 0xA1, 0xBA, 0xD1, 0xEE, 0xBA, 0xA9, 0x4B, 0xAF, 0x20, 0xFA, 0xF6, 0x6A, 0xA4, 0xDC, 0xB8};
  std::copy(guid, guid + 16, bigObject.begin() + 12);
  Bytes bigObject64 = bigObject;
  put(bigObject64, 6, 0x8664, 2);
  // A Java class file (version 52) starts like a universal file.
  Bytes javaClass(64, 0);
  put(javaClass, 0, 0xCAFEBABE, 4, true);
  put(javaClass, 4, 52, 4, true);
  // Raw 64-bit code that starts with 4C 01 (add [rcx], r9), the bytes of a COFF i386 header.
  const Bytes raw = {0x4C, 0x01, 0x09, 0x48, 0x83, 0xC1, 0x08, 0x90, 0x90, 0x90, 0x90, 0x90,
                     0x90, 0x90, 0x90, 0x90, 0x00, 0x00, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90};

  struct Case {
    const char* what;
    Bytes file;
    std::optional<uint64_t> block;
    std::optional<std::string> expected;
  } cases[] = {
      {"Mach-O x86", machO(0xFEEDFACE, 7, false), 32, "a Mach-O file for CPU_TYPE_X86 (32-bit x86)"},
      {"Mach-O x86, big-endian", machO(0xFEEDFACE, 7, true), 32, "a Mach-O file for CPU_TYPE_X86 (32-bit x86)"},
      {"Mach-O x86-64", machO(0xFEEDFACF, 0x01000007, false), 32, std::nullopt},
      {"universal, block in the i386 slice", universal(false), 8192 + 100,
       "a universal Mach-O file whose CPU_TYPE_X86 (32-bit x86) slice holds the block"},
      {"universal, block in the x86-64 slice", universal(false), 4096 + 100, std::nullopt},
      {"universal with 64-bit offsets, block in the i386 slice", universal(true), 8192 + 100,
       "a universal Mach-O file whose CPU_TYPE_X86 (32-bit x86) slice holds the block"},
      {"universal, no marker found", universal(false), std::nullopt, std::nullopt},
      {"Java class file", javaClass, 10, std::nullopt},
      {"COFF big object, i386", bigObject, 60, "a COFF big object for machine 0x14c (i386)"},
      {"COFF big object, x86-64", bigObject64, 60, std::nullopt},
      {"raw code that starts like a COFF header", raw, 8, std::nullopt},
      {"empty", {}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadAt read = [&c](uint64_t offset, size_t length) -> Bytes {
      if (offset >= c.file.size()) return {};
      const size_t count = std::min<uint64_t>(length, c.file.size() - offset);
      return Bytes(c.file.begin() + static_cast<std::ptrdiff_t>(offset),
                   c.file.begin() + static_cast<std::ptrdiff_t>(offset + count));
    };
    EXPECT_EQ(ThirtyTwoBitX86(read, c.block), c.expected);
  }
}

}  // namespace
}  // namespace tolm
