#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace designer {

class DesignModel;

// The chosen thing's values, typed: the page's size and margins, a band's
// height, an item's place and size in mm, text, format, type, alignment,
// frame and line width. Each value is taken as one undoable change when it is
// entered; a value the design cannot take is told and shown back as it was.
class PropertyPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyPanel(DesignModel &model, QWidget *parent = nullptr);

    // Takes what is typed but not yet entered (a text still being written
    // when a key of the window is pressed).
    void commit();

    QLabel *title = nullptr;
    QDoubleSpinBox *pageWidth = nullptr, *pageHeight = nullptr;
    QDoubleSpinBox *marginLeft = nullptr, *marginTop = nullptr, *marginRight = nullptr, *marginBottom = nullptr;
    QDoubleSpinBox *bandHeight = nullptr;
    QDoubleSpinBox *itemX = nullptr, *itemY = nullptr, *itemWidth = nullptr, *itemHeight = nullptr;
    QLineEdit *itemText = nullptr;
    QComboBox *itemFormat = nullptr;
    QComboBox *fontFamily = nullptr;
    QDoubleSpinBox *fontSize = nullptr;
    QCheckBox *fontBold = nullptr;
    QComboBox *alignment = nullptr;
    QCheckBox *frameLeft = nullptr, *frameTop = nullptr, *frameRight = nullptr, *frameBottom = nullptr;
    QDoubleSpinBox *lineWidth = nullptr;
    QCheckBox *showText = nullptr;
    QPushButton *pictureButton = nullptr;

Q_SIGNALS:
    // "Resim Seç..." on a chosen picture
    void pictureRequested();

private:
    void build();
    QDoubleSpinBox *length(const QString &name);
    void showRows();
    void fill();
    void commitPage();
    void commitBand();
    void commitItem();
    void tell(const QString &problem);

    DesignModel &m_model;
    QFormLayout *m_form = nullptr;
    QWidget *m_frameRow = nullptr;
    bool m_filling = false;
};

} // namespace designer
