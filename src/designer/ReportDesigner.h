#pragma once

#include "report/Design.h"
#include "report/PreparedReport.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace db {
class Connection;
}
namespace report {
struct DocumentKind;
}

namespace designer {

class DesignModel;
class DesignTree;
class PageView;
class PropertyPanel;

// "Rapor Tasarımı": the look of one printed document, edited on its page as
// it will print and saved as a design file of our own format. It edits what
// the engine draws: the page, the bands' heights, and text, line, picture and
// barcode items with their field references. "Önizleme" shows the document
// over its sources as they stand; "Kaydet" writes the design to a "*.fr3"
// file of the working directory; "Tamam" gives the edited design back to the
// opener; "İptal", Esc and the close box leave everything as it was (after a
// question when there are unsaved changes).
class ReportDesigner : public QDialog
{
    Q_OBJECT
public:
    // columns: the document's sources and their columns; fileName: the design
    // file the design came from, or empty
    ReportDesigner(const report::DocumentKind &kind, const report::Design &design,
                   const QHash<QString, QStringList> &columns, const QString &fileName, db::Connection &connection,
                   QWidget *parent = nullptr);
    ~ReportDesigner() override;

    const report::DocumentKind &kind() const { return m_kind; }
    DesignModel &model() { return *m_model; }
    // after "Tamam", the edited design when it differs from the one opened
    const std::optional<report::Design> &keptDesign() const { return m_kept; }
    const QString &fileName() const { return m_fileName; }
    // the pages of the last "Önizleme"
    const report::PreparedReport &lastPreview() const { return m_preview; }

    QPushButton *addTextButton = nullptr, *addLineButton = nullptr, *addPictureButton = nullptr,
                *addBarcodeButton = nullptr, *fieldButton = nullptr, *duplicateButton = nullptr,
                *deleteButton = nullptr, *undoButton = nullptr, *redoButton = nullptr, *openButton = nullptr;
    QComboBox *zoomBox = nullptr;
    PageView *pageView = nullptr;
    DesignTree *tree = nullptr;
    PropertyPanel *properties = nullptr;
    QLabel *note = nullptr;
    QLabel *status = nullptr;
    QPushButton *previewButton = nullptr, *saveButton = nullptr, *okButton = nullptr, *cancelButton = nullptr;

    // the steps behind the file dialogs; false when refused (and told)
    bool saveAs(const QString &path);
    bool openFile(const QString &path);
    bool addPictureFrom(const QString &path);
    bool replacePictureFrom(const QString &path);
    // a field reference or system text: into the chosen text, as the chosen
    // barcode's text, or as a new text item
    void insertReference(const QString &reference);

public Q_SLOTS:
    void addText();
    void addLine();
    void addPicture();
    void addBarcode();
    void insertField();
    void duplicateItem();
    void deleteItem();
    void preview();
    void save();
    void openDesign();
    void accept() override;
    void reject() override;

private:
    void build();   // ReportDesignerLayout.cpp
    void connectKeys();
    void fitZoom();
    void updateCaption();
    void tell(const QString &problem);
    QString pickFile(const QString &title, const QString &filter, bool saving);
    void addItem(report::Item item);

    const report::DocumentKind &m_kind;
    db::Connection &m_connection;
    QHash<QString, QStringList> m_columns;
    report::Design m_opened;
    DesignModel *m_model = nullptr;
    QScrollArea *m_pageArea = nullptr;
    QString m_fileName;
    std::optional<report::Design> m_kept;
    report::PreparedReport m_preview;
};

} // namespace designer
