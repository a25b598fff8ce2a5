// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pattern_evaluation.h"

#include <cassert>

namespace reversi {
namespace {

int Power3(std::size_t n) {
  int result = 1;
  for (std::size_t i = 0; i < n; ++i)
    result *= 3;
  return result;
}

// Every instance's squares, and where its pattern's weights start in a stage.
struct InstanceTable {
  struct Instance {
    std::array<std::uint8_t, 10> squares{};
    int size = 0;
    std::uint32_t offset = 0;
  };
  std::array<Instance, kPatternInstances> instances{};
};

const InstanceTable& Instances() {
  static const InstanceTable table = [] {
    InstanceTable result;
    const std::vector<PatternShape>& shapes = PatternShapes();
    const PatternLayout& layout = PatternWeightLayout();
    for (std::size_t p = 0; p < shapes.size(); ++p) {
      for (int symmetry = 0; symmetry < kPatternImages; ++symmetry) {
        InstanceTable::Instance& instance =
            result.instances[p * kPatternImages + static_cast<std::size_t>(symmetry)];
        instance.size = static_cast<int>(shapes[p].squares.size());
        instance.offset = layout.offset[p];
        for (std::size_t i = 0; i < shapes[p].squares.size(); ++i) {
          instance.squares[i] =
              static_cast<std::uint8_t>(SquareUnderSymmetry(symmetry, shapes[p].squares[i]));
        }
      }
    }
    return result;
  }();
  return table;
}

}  // namespace

const std::vector<PatternShape>& PatternShapes() {
  static const std::vector<PatternShape> shapes = {
      {"edge+2X", {0, 1, 2, 3, 4, 5, 6, 7, 9, 14}},
      {"corner3x3", {0, 1, 2, 8, 9, 10, 16, 17, 18}},
      {"corner2x5", {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}},
      {"line2", {8, 9, 10, 11, 12, 13, 14, 15}},
      {"line3", {16, 17, 18, 19, 20, 21, 22, 23}},
      {"line4", {24, 25, 26, 27, 28, 29, 30, 31}},
      {"diagonal8", {0, 9, 18, 27, 36, 45, 54, 63}},
      {"diagonal7", {1, 10, 19, 28, 37, 46, 55}},
      {"diagonal6", {2, 11, 20, 29, 38, 47}},
      {"diagonal5", {3, 12, 21, 30, 39}},
      {"diagonal4", {4, 13, 22, 31}},
  };
  assert(static_cast<int>(shapes.size()) == kPatternCount);
  return shapes;
}

const PatternLayout& PatternWeightLayout() {
  static const PatternLayout layout = [] {
    PatternLayout result;
    std::uint32_t next = 0;
    const std::vector<PatternShape>& shapes = PatternShapes();
    for (std::size_t p = 0; p < shapes.size(); ++p) {
      result.offset[p] = next;
      next += static_cast<std::uint32_t>(Power3(shapes[p].squares.size()));
    }
    result.extraOffset = next;
    result.weightsPerStage = next + kExtraFeatures;
    return result;
  }();
  return layout;
}

PatternFeatures ComputeFeatures(Bitboard player, Bitboard opponent) {
  PatternFeatures features;
  const int empties = 64 - PopCount(player | opponent);
  features.stage = StageOfEmpties(empties);
  const InstanceTable& table = Instances();
  for (std::size_t i = 0; i < table.instances.size(); ++i) {
    const InstanceTable::Instance& instance = table.instances[i];
    std::uint32_t index = 0;
    for (int k = instance.size - 1; k >= 0; --k) {
      const int square = instance.squares[static_cast<std::size_t>(k)];
      const auto cell =
          static_cast<std::uint32_t>(((player >> square) & 1) | (((opponent >> square) & 1) << 1));
      index = index * 3 + cell;
    }
    features.index[i] = instance.offset + index;
  }
  features.extra[0] = 1;
  features.extra[1] =
      PopCount(LegalMoves(player, opponent)) - PopCount(LegalMoves(opponent, player));
  features.extra[2] = empties & 1;
  return features;
}

PatternWeights::PatternWeights()
    : weights_(static_cast<std::size_t>(kPatternStages) * PatternWeightLayout().weightsPerStage,
               0) {}

int PatternWeights::Evaluate(const PatternFeatures& features) const {
  const std::int16_t* w = Stage(features.stage);
  int sum = 0;
  for (const std::uint32_t index : features.index)
    sum += w[index];
  const std::uint32_t extra = PatternWeightLayout().extraOffset;
  for (std::size_t i = 0; i < features.extra.size(); ++i) {
    sum += w[extra + i] * features.extra[i];
  }
  return sum;
}

int PatternWeights::Evaluate(Bitboard player, Bitboard opponent) const {
  return Evaluate(ComputeFeatures(player, opponent));
}

}  // namespace reversi
