#pragma once

#include <string>

#include <QStringList>

#include "platform/FileDialogs.h"

class QFileDialog;

namespace quillon {

// The Open, Save and folder dialogs as QFileDialog, modal over whichever window is active.
class QtFileDialogs : public FileDialogs {
 public:
  FileChoice Open(const FileDialogRequest& request) override;
  FileChoice Save(const FileDialogRequest& request) override;
  FileChoice ChooseFolder(const FileDialogRequest& request) override;
};

// "Text Files (*.csv)|*.csv|All Files (*.*)|*.*" as Qt's name filters. A description that
// already shows its pattern in brackets is kept as it stands; otherwise the pattern is added.
QStringList QtNameFilters(const std::string& filter);

// The extension a Save dialog adds to a name typed without one: that of a name filter for one
// kind of file ("Text Files (*.csv)" gives "csv"), none for any other ("All Files (*)").
QString DefaultSuffix(const QString& nameFilter);

// Lets a Save dialog add the extension of the name filter chosen, as the user changes it.
void FollowFilterSuffix(QFileDialog& dialog);

// Opens the dialog large enough to show its list's columns whole, within the screen's free area.
void SizeToShowColumns(QFileDialog& dialog);

}  // namespace quillon
