#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "-v") == 0 || std::strcmp(argv[1], "--v") == 0)) {
    std::printf("Tolmaris Version - 0.1.0 build date: unknown\n");
    return 0;
  }
  std::fprintf(stderr, "Usage: tolm <option(s)> <file> \n");
  return 1;
}
