#pragma once
// The main window's children by name, for the window tests, the benchmarks
// and the tools. A missing child stops the program: every caller needs it.

#include <QList>
#include <QPushButton>
#include <QString>

#include "ui/t_form1.h"
#include "ui/t_mask_edit.h"
#include "ui/t_memo.h"
#include "ui/t_spin_edit.h"

namespace kelmora::testing {

using qt::TForm1;
using qt::TMaskEdit;
using qt::TMemo;
using qt::TSpinEdit;

template <typename W>
W* Find(const TForm1& form, const QString& name)
{
    W* widget = form.findChild<W*>(name);
    if (!widget)
        qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    return widget;
}

inline TSpinEdit* Counter(const TForm1& form, const char* name)
{
    return Find<TSpinEdit>(form, name);
}
inline QPushButton* Button(const TForm1& form, const char* name)
{
    return Find<QPushButton>(form, name);
}
inline TMemo* Memo(const TForm1& form) { return Find<TMemo>(form, "Memo1"); }
inline TMaskEdit* Cell(const TForm1& form, const QString& name)
{
    return Find<TMaskEdit>(form, name);
}
inline QWidget* ClientArea(const TForm1& form) { return Find<QWidget>(form, "ClientArea"); }

// The cells in the order the window holds them.
inline QList<TMaskEdit*> Cells(const TForm1& form)
{
    return ClientArea(form)->findChildren<TMaskEdit*>(Qt::FindDirectChildrenOnly);
}

}  // namespace kelmora::testing
