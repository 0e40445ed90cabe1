#pragma once
// "Label Photos": which items of a photo its label shows (file name, title, short or long date, short or
// long time), the separator between them (a blank or a line break) and a text before and after them. It
// starts from the choices last accepted and stores them again on OK; Cancel stores nothing. Made for one
// command and opened window-modal by its window, which reads the accessors once it has been accepted.
// Thread contract: main thread only.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TitleTemplateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TitleTemplateDialog(QWidget* parent = nullptr);

    // The keys of the boxes checked when OK was pressed, in the dialog's order; empty until then.
    const QStringList& options() const { return m_options; }
    // 0 Space, 1 Line Break, -1 when no item is current (a stored index of neither).
    int separatorEnum() const;
    QString prefixString() const;
    QString suffixString() const;

    const std::vector<QCheckBox*>& optionBoxes() const { return m_boxes; }
    QComboBox* separatorMenu() const { return m_separator; }
    QLineEdit* prefixField() const { return m_prefix; }
    QLineEdit* suffixField() const { return m_suffix; }

public slots:
    void accept() override;

private:
    std::vector<QCheckBox*> m_boxes;
    QComboBox* m_separator = nullptr;
    QLineEdit* m_prefix = nullptr;
    QLineEdit* m_suffix = nullptr;
    QStringList m_options;
};
