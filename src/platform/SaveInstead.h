#pragma once

#include <QString>

class QWidget;

// When no program on this machine opens a file the program just wrote (a
// workbook with no spreadsheet program installed), the user is offered to
// save a copy where they choose, so that the list is not lost:
//
//   if (!platform::openWithDesktop(path))
//       platform::offerToSaveInstead(path, QStringLiteral("Ürünler.xlsx"),
//                                    QStringLiteral("Excel Dosyasını Açacak Bir Program Bulunamadı."),
//                                    QStringLiteral("Excel (*.xlsx)"), parent);
//
// The save dialog is the program's own (platform/FileDialogs), opened in the
// user's documents folder, named "SaveDialogInstead"; it refuses the open shop
// database's files. The written file itself is left where it is.
namespace platform {

// true when a copy was saved
// suggestedName: the file name the dialog proposes
bool offerToSaveInstead(const QString &written, const QString &suggestedName, const QString &notOpened,
                        const QString &nameFilter, QWidget *parent = nullptr);

} // namespace platform
