// Learns from an arbitrary log: nothing may crash, every learned-move file must name a
// position in which its move is legal for the colour to move, and no temporary file may
// be left behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "learning/learning_store.h"

namespace {

// A learned-move file holds one or two digits and a line break.
std::optional<int> MoveOfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (content.size() < 2 || content.size() > 3 || content.back() != '\n') return std::nullopt;
  content.pop_back();
  for (char c : content) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (content.size() == 2 && content[0] == '0') return std::nullopt;
  return std::stoi(content);
}

void CheckLearnedFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::optional<std::string> digits = reversi::fuzzing::KeyDigitsOfName(name);
  if (!digits) std::abort();  // a stray file: a temporary left behind, or a bad name
  const std::optional<reversi::Board> board = reversi::fuzzing::BoardOfKeyDigits(*digits);
  if (!board) std::abort();
  const std::optional<int> move = MoveOfFile(path);
  if (!move || !reversi::IsSquareNumber(*move)) std::abort();
  if (board->IsLegalMove(*move % 8, *move / 8) != 1) std::abort();
}

}  // namespace

// Input: one byte for the winner (even: black, odd: white), one for moveCount (0..255),
// then the log's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const reversi::fuzzing::ScratchStore scratch;
  if (size < 2) return 0;
  scratch.Clear();
  const int winner = (data[0] & 1) != 0 ? reversi::kWhite : reversi::kBlack;
  const int moveCount = data[1];
  const char* logName = winner == reversi::kWhite ? "w_log" : "b_log";
  {
    std::ofstream out(scratch.directory() / logName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  const reversi::LearningStore store(scratch.directory());
  store.LearnFromLog(winner, moveCount);
  for (const auto& entry : std::filesystem::directory_iterator(scratch.directory())) {
    const std::string name = entry.path().filename().string();
    if (name == "w_log" || name == "b_log") continue;
    CheckLearnedFile(entry.path());
  }
  return 0;
}
