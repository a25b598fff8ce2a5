// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/training/pattern_fit.h"

#include <algorithm>
#include <cmath>

namespace reversi::training {
namespace {

// A row of the design matrix: each weight it touches, with how often (a configuration can
// appear at several images of a pattern at once).
struct SparseRow {
  std::vector<std::pair<std::uint32_t, double>> entries;
};

SparseRow MakeRow(const PatternFeatures& features) {
  SparseRow row;
  std::array<std::uint32_t, kPatternInstances> sorted = features.index;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i])
      ++j;
    row.entries.emplace_back(sorted[i], static_cast<double>(j - i));
    i = j;
  }
  const std::uint32_t extra = PatternWeightLayout().extraOffset;
  for (std::size_t e = 0; e < features.extra.size(); ++e) {
    if (features.extra[e] != 0) {
      row.entries.emplace_back(extra + static_cast<std::uint32_t>(e), features.extra[e]);
    }
  }
  return row;
}

double Dot(const SparseRow& row, const std::vector<double>& x) {
  double sum = 0;
  for (const auto& [index, value] : row.entries)
    sum += value * x[index];
  return sum;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += a[i] * b[i];
  return sum;
}

// out = (A^T A + lambda I) x.
void NormalProduct(const std::vector<SparseRow>& rows, double lambda, const std::vector<double>& x,
                   std::vector<double>& out) {
  for (std::size_t i = 0; i < x.size(); ++i)
    out[i] = lambda * x[i];
  for (const SparseRow& row : rows) {
    const double ax = Dot(row, x);
    for (const auto& [index, value] : row.entries)
      out[index] += value * ax;
  }
}

}  // namespace

double Predict(const std::vector<double>& weights, const PatternFeatures& features) {
  double sum = 0;
  for (const std::uint32_t index : features.index)
    sum += weights[index];
  const std::uint32_t extra = PatternWeightLayout().extraOffset;
  for (std::size_t e = 0; e < features.extra.size(); ++e) {
    sum += weights[extra + e] * features.extra[e];
  }
  return sum;
}

namespace {

// The rows of the input with only the weights that some row touches, numbered densely:
// the others stay exactly zero (their part of the gradient is always zero), and leaving
// them out makes each step cheaper. weightOf gives each column's weight.
std::vector<SparseRow> CompactRows(const std::vector<FitRow>& input, std::size_t weights,
                                   std::vector<std::uint32_t>& weightOf) {
  std::vector<std::uint32_t> column(weights, UINT32_MAX);
  std::vector<SparseRow> rows;
  rows.reserve(input.size());
  for (const FitRow& fitRow : input) {
    rows.push_back(MakeRow(fitRow.features));
    for (auto& entry : rows.back().entries) {
      if (column[entry.first] == UINT32_MAX) {
        column[entry.first] = static_cast<std::uint32_t>(weightOf.size());
        weightOf.push_back(entry.first);
      }
      entry.first = column[entry.first];
    }
  }
  return rows;
}

// Preconditioned conjugate gradients from zero on the normal equations of the rows, with
// the diagonal as the preconditioner; `iterations` counts the steps taken.
std::vector<double> ConjugateGradients(const std::vector<SparseRow>& rows,
                                       const std::vector<double>& rhs,
                                       const std::vector<double>& diagonal,
                                       const FitOptions& options, int& iterations) {
  const std::size_t size = rhs.size();
  std::vector<double> x(size, 0.0);
  std::vector<double> r = rhs;
  std::vector<double> z(size);
  for (std::size_t i = 0; i < size; ++i)
    z[i] = r[i] / diagonal[i];
  std::vector<double> p = z;
  std::vector<double> q(size);
  double rz = Dot(r, z);
  const double start = std::sqrt(Dot(r, r));
  for (iterations = 0; iterations < options.iterations; ++iterations) {
    if (start == 0 || std::sqrt(Dot(r, r)) <= options.tolerance * start) break;
    NormalProduct(rows, options.lambda, p, q);
    const double pq = Dot(p, q);
    if (pq <= 0) break;
    const double alpha = rz / pq;
    for (std::size_t i = 0; i < size; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
    }
    for (std::size_t i = 0; i < size; ++i)
      z[i] = r[i] / diagonal[i];
    const double rzNext = Dot(r, z);
    const double beta = rzNext / rz;
    rz = rzNext;
    for (std::size_t i = 0; i < size; ++i)
      p[i] = z[i] + beta * p[i];
  }
  return x;
}

}  // namespace

StageFit FitStage(const std::vector<FitRow>& input, const FitOptions& options) {
  StageFit fit;
  fit.weights.assign(PatternWeightLayout().weightsPerStage, 0.0);
  if (input.empty()) return fit;
  std::vector<std::uint32_t> weightOf;
  const std::vector<SparseRow> rows = CompactRows(input, fit.weights.size(), weightOf);
  const std::size_t size = weightOf.size();
  std::vector<double> rhs(size, 0.0);
  std::vector<double> diagonal(size, options.lambda);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto& [index, value] : rows[i].entries) {
      rhs[index] += value * input[i].target;
      diagonal[index] += value * value;
    }
  }
  const std::vector<double> x = ConjugateGradients(rows, rhs, diagonal, options, fit.iterations);
  double error = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    error += std::abs(Dot(rows[i], x) - input[i].target);
  }
  fit.trainingMeanAbsoluteError = error / static_cast<double>(rows.size());
  for (std::size_t i = 0; i < size; ++i)
    fit.weights[weightOf[i]] = x[i];
  return fit;
}

void StoreStage(const std::vector<double>& weights, PatternWeights& into, int stage) {
  std::int16_t* out = into.Stage(stage);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const double scaled = std::round(weights[i] * kWeightScale);
    out[i] = static_cast<std::int16_t>(std::clamp(scaled, -32767.0, 32767.0));
  }
}

}  // namespace reversi::training
