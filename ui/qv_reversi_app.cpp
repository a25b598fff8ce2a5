#include "ui/qv_reversi_app.h"

#include "engine/searcher.h"
#include "ui/app_icon.h"
#include "ui/app_identity.h"
#include "ui/main_frame.h"

namespace reversi::ui {

CQvReversiApp::CQvReversiApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromUtf8(kAppName));
  setApplicationVersion(QString::fromUtf8(kAppVersion));
  setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  setWindowIcon(MakeAppIcon());
}

// The window goes before the application object it lives in.
CQvReversiApp::~CQvReversiApp() = default;

bool CQvReversiApp::InitInstance() {
  std::unique_ptr<Searcher> searcher = MakeGameSearcher();
  if (!searcher) return false;
  mainFrame_ = std::make_unique<CMainFrame>("headwork", std::move(searcher));
  mainFrame_->show();
  return true;
}

}  // namespace reversi::ui
