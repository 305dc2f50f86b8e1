/*
 * Fulfils the LaterParts interface by forwarding to the chart page, logbook window and run sheet
 * functions linked into this binary. PageTab wraps a ChartPage made with the given parent as its
 * Qt parent, so the tab keeps only a pointer and the parent widget decides its lifetime. Linked
 * makes those tabs, opens logbooks and prints or saves sheets, and LinkedParts hands out its one
 * static instance.
 */
#include "ui/parts/LinkedParts.h"

#include "ui/chart/ChartPage.h"
#include "ui/logbook/LogbookWindow.h"
#include "ui/parts/LaterParts.h"
#include "ui/runsheet/RunSheet.h"

namespace quillon {
namespace {

class PageTab : public ChartTab {
 public:
  PageTab(AppContext& context, QWidget& parent) : page_(new ChartPage(context, &parent)) {}

  QWidget& Widget() override { return *page_; }
  void RunChanged() override { page_->RunChanged(); }
  bool CompareWith(const std::string& path) override { return page_->CompareWith(path); }
  void ShowFrame(std::optional<double> frame) override { page_->ShowFrame(frame); }
  void OnRowClicked(std::function<void(int row)> clicked) override {
    // The page is both sender and context object, so the callback is disconnected when the page is
    // deleted.
    QObject::connect(page_, &ChartPage::RowClicked, page_, std::move(clicked));
  }
  std::function<void(QPainter&, const QRectF&)> PanesPicture() override {
    return page_->PanesPicture();
  }

 private:
  ChartPage* page_;  // owned by its parent
};

class Linked : public LaterParts {
 public:
  std::unique_ptr<ChartTab> MakeChartTab(AppContext& context, QWidget& parent) override {
    return std::make_unique<PageTab>(context, parent);
  }

  QWidget* OpenLogbook(AppContext& context, LogbookActions actions, QWidget& parent) override {
    auto* logbook = new LogbookWindow(context, std::move(actions), &parent);
    // The window deletes itself when closed, so the returned pointer is good only while it stays
    // open.
    logbook->setAttribute(Qt::WA_DeleteOnClose);
    logbook->show();
    logbook->Scan(logbook->StartFolder());
    return logbook;
  }

  bool PrintRunSheet(QWidget& parent, const RunSheet& sheet) override {
    // The quillon:: qualifier reaches the free function; unqualified, name lookup would stop at
    // this member of the same name.
    return quillon::PrintRunSheet(&parent, sheet);
  }

  bool SaveRunSheetPdf(const std::string& path, const RunSheet& sheet,
                       Reporter& reporter) override {
    return quillon::SaveRunSheetPdf(path, sheet, reporter);
  }
};

}  // namespace

LaterParts* LinkedParts() {
  static Linked parts;  // stateless: one is as good as many
  return &parts;
}

}  // namespace quillon
