#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>

extern char** environ;

namespace tolm_test {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

namespace {
// The directories this process made; removed when it ends, so nothing piles up between runs.
struct Made {
  std::vector<std::string> dirs;
  pid_t owner = getpid();
  ~Made() {
    // A death test's child ends through exit too; the directories are its parent's to remove.
    if (getpid() != owner) return;
    std::error_code ignored;
    for (const std::string& dir : dirs) std::filesystem::remove_all(dir, ignored);
  }
};
Made made;
}  // namespace

std::string FreshDirectory(const std::string& name) {
  // A directory of its own for every call (mkdtemp), so two test runs sharing a build tree, or two
  // tests of one name, never write into each other's files.
  std::filesystem::path base = std::filesystem::path(TOLM_BINARY_DIR) / "tolm-test-dirs";
  std::filesystem::create_directories(base);
  std::string pattern = (base / (name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory like " + pattern);
  made.dirs.push_back(pattern);
  return pattern;
}

Outcome Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory) {
  std::string outPath = directory + "/.stdout", errPath = directory + "/.stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  Outcome outcome;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    ADD_FAILURE() << "cannot start " << program;
    return outcome;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.out = ReadFile(outPath);
  outcome.rawErr = ReadFile(errPath);
  static const std::regex prefix("^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ");
  size_t start = 0;
  while (start < outcome.rawErr.size()) {
    size_t end = outcome.rawErr.find('\n', start);
    end = end == std::string::npos ? outcome.rawErr.size() : end + 1;
    outcome.err += std::regex_replace(outcome.rawErr.substr(start, end - start), prefix, "",
                                      std::regex_constants::format_first_only);
    start = end;
  }
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return outcome;
}

std::string Assemble(const std::string& directory, const std::string& name, const std::string& source, bool raw) {
  std::string base = directory + "/" + name;
  WriteFile(base + ".s", source);
  std::string command = "as --64 -o " + base + ".o " + base + ".s";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("as failed: " + command);
  if (!raw) return base + ".o";
  command = "objcopy -O binary -j .text " + base + ".o " + base + ".bin";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("objcopy failed: " + command);
  return base + ".bin";
}

}  // namespace tolm_test
