/*
 * Decides which chart columns are drawn and how they group into panes. Default panes come from the
 * fixed heading list matched against the run's columns. The racer's ColumnChoice then hides
 * defaults by label or adds other columns by label. IsShown and Toggle follow the same split: for
 * a default column only the hidden set matters, and for any other only the shown set. Each toggle
 * therefore touches one set.
 */
#include "analysis/ChartPanes.h"

#include <array>
#include <optional>

namespace quillon {
namespace {

struct Wanted {
  const char* heading;
  const char* units;  // preferred among columns of the same heading; nullptr: any
};

// BOOST is computed from the MAP in inches of mercury, so that is the MAP drawn beside it.
const std::vector<std::vector<Wanted>> kDefaultPanes{
    {{"RPM", nullptr}},
    {{"BOOST", nullptr}, {"MAP", "IHG"}},
    {{"INJ DC", nullptr}, {"INJ PW", nullptr}},
    {{"KNK#1", nullptr},
     {"KNK#2", nullptr},
     {"KNK#3", nullptr},
     {"KNK#4", nullptr},
     {"ADV", nullptr}},
    {{"O2", nullptr}},
    {{"SPEED", nullptr}},
};

// Returns the first column with the heading and matching units. Failing that it returns the first
// column with the heading at all, so a MAP without IHG units still joins BOOST's pane.
std::optional<size_t> Find(const std::vector<ChartColumn>& columns, const Wanted& wanted) {
  std::optional<size_t> first;
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k].heading != wanted.heading) continue;
    if (wanted.units == nullptr || columns[k].units == wanted.units) return k;
    if (!first) first = k;
  }
  return first;
}

std::vector<std::vector<size_t>> DefaultPanes(const std::vector<ChartColumn>& columns) {
  std::vector<std::vector<size_t>> panes;
  for (const auto& pane : kDefaultPanes) {
    std::vector<size_t> found;
    for (const Wanted& wanted : pane)
      if (const auto index = Find(columns, wanted)) found.push_back(*index);
    // A default pane whose headings the run lacks entirely is dropped instead of being drawn
    // empty.
    if (!found.empty()) panes.push_back(std::move(found));
  }
  return panes;
}

bool IsDefault(const std::vector<std::vector<size_t>>& defaults, size_t index) {
  for (const auto& pane : defaults)
    for (size_t k : pane)
      if (k == index) return true;
  return false;
}

}  // namespace

std::vector<std::vector<size_t>> ChoosePanes(const std::vector<ChartColumn>& columns,
                                             const ColumnChoice& choice) {
  const auto defaults = DefaultPanes(columns);
  std::vector<std::vector<size_t>> panes;
  for (const auto& pane : defaults) {
    std::vector<size_t> kept;
    for (size_t k : pane)
      if (!choice.hidden.contains(columns[k].label)) kept.push_back(k);
    if (!kept.empty()) panes.push_back(std::move(kept));
  }
  for (size_t k = 0; k < columns.size(); ++k)
    if (!IsDefault(defaults, k) && choice.shown.contains(columns[k].label)) panes.push_back({k});
  return panes;
}

bool IsShown(const std::vector<ChartColumn>& columns, size_t index, const ColumnChoice& choice) {
  // at throws std::out_of_range for an index past the end of columns.
  const std::string& label = columns.at(index).label;
  // DefaultPanes is rebuilt from the given columns on every call, so whether a label counts as
  // default depends on the run being shown.
  if (IsDefault(DefaultPanes(columns), index)) return !choice.hidden.contains(label);
  return choice.shown.contains(label);
}

ColumnChoice Toggle(const std::vector<ChartColumn>& columns, size_t index, bool shown,
                    ColumnChoice choice) {
  const std::string& label = columns.at(index).label;
  // For a default column, ticking erases the label from hidden and unticking inserts it. For any
  // other column the shown set changes. choice arrives by value and is returned changed.
  if (IsDefault(DefaultPanes(columns), index)) {
    if (shown)
      choice.hidden.erase(label);
    else
      choice.hidden.insert(label);
  } else {
    if (shown)
      choice.shown.insert(label);
    else
      choice.shown.erase(label);
  }
  return choice;
}

}  // namespace quillon
