#pragma once

class QWidget;

namespace quillon {

struct AppContext;

// Opens the Limits… dialog over parent on the stored limits. On OK the limits and the day they
// changed are stored; returns whether they were.
bool EditLimits(AppContext& context, QWidget* parent);

}  // namespace quillon
