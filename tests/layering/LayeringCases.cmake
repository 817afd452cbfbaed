cmake_minimum_required(VERSION 3.25)

# The layering check itself: each form of a forbidden include or a stray
# table writer fails it, and the same forms where they may be pass. Each case is a small tree of
# its own. Run: cmake -DCHECK=<CheckLayering.cmake> -DWORK=<scratch dir> -P LayeringCases.cmake

if(NOT CHECK OR NOT WORK)
    message(FATAL_ERROR "CHECK and WORK must be set")
endif()

# name | file in the tree | its include line | fails
set(cases
    "quoted|src/core/Amounts.cpp|#include \"sales/OpenSale.h\"|1"
    "angle brackets|src/core/Amounts.cpp|#include <sales/OpenSale.h>|1"
    "relative path|src/db/Table.cpp|#include \"../platform/SettingsStore.h\"|1"
    "relative path out of tests|tests/core/TestAmounts.cpp|#include \"../../src/db/Connection.h\"|1"
    "spaced hash|src/report/Page.cpp|#  include \"frame/Session.h\"|1"
    "a test of a lower folder|tests/db/TestTable.cpp|#include \"sales/OpenSale.h\"|1"
    "a benchmark|bench/BenchConfig.cpp|#include \"config/SettingRows.h\"|1"
    "a tool|tools/dornika-x.cpp|#include <accounts/Customers.h>|1"
    "a folder without a row|tests/newfolder/TestX.cpp|#include \"core/Money.h\"|1"
    "quoted, allowed|src/sales/Sale.cpp|#include \"products/Product.h\"|0"
    "angle brackets, allowed|src/sales/Sale.cpp|#include <accounts/Customers.h>|0"
    "relative path, own folder|src/db/Table.cpp|#include \"../db/Connection.h\"|0"
    "relative path, allowed|src/report/Page.cpp|#include \"../db/Connection.h\"|0"
    "a test's own support|tests/sales/TestSale.cpp|#include \"../report/ExternalTools.h\"|0"
    "a system header|tests/config/TestX.cpp|#include <sys/stat.h>|0"
    "a .hpp header|src/core/Amounts.hpp|#include \"sales/OpenSale.h\"|1"
    "a .cc source|src/db/Table.cc|#include <frame/Session.h>|1"
    "a .cc source, allowed|src/sales/Sale.cc|#include \"products/Product.h\"|0"
    "a tool, a folder with windows|tools/dornika-x.cpp|#include \"sales/Receipt.h\"|1"
    "a tool, allowed|tools/dornika-x.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
    "documents, their folder's windows|src/sales/documents/Designs.cpp|#include \"sales/Receipt.h\"|1"
    "documents, relative path up|src/sales/documents/Designs.cpp|#include \"../Receipt.h\"|1"
    "documents, a frame|src/invoices/documents/Designs.cpp|#include <frame/PrintedDocuments.h>|1"
    "documents, own folder|src/sales/documents/Designs.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
    "documents, allowed|src/sales/documents/Designs.cpp|#include \"report/Design.h\"|0"
    "windows, their documents|src/sales/Receipt.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
)

# Another folder's window is opened through its entry point, never included.
# A case may add files to its tree: "|path|content" after the verdict.
set(window "class TFormUrunListesi : public QWidget, public Target\n{\n}<semicolon>")
list(APPEND cases
    "another folder's window|src/invoices/X.cpp|#include \"products/TFormUrunListesi.h\"|1|src/products/TFormUrunListesi.h|${window}"
    "another folder's dialog|src/sales/X.cpp|#include <accounts/TFormTahsilat.h>|1|src/accounts/TFormTahsilat.h|class FinansWindow final : public QDialog"
    "a window through a relative path|src/invoices/X.cpp|#include \"../products/TFormUrunListesi.h\"|1|src/products/TFormUrunListesi.h|${window}"
    "a window of a window|src/records/X.cpp|#include \"accounts/Kayit2.h\"|1|src/accounts/Kayit2.h|class Kayit2 : public accounts::Kayit|src/accounts/Kayit.h|class Kayit : public QWidget"
    "the start and a window|src/start/Start.cpp|#include \"shell/TMdiForm.h\"|1|src/shell/TMdiForm.h|class TMdiForm : public QMainWindow, public frame::MainWindowServices"
    "a tool and a window|tools/dornika-x.cpp|#include \"report/Preview.h\"|1|src/report/Preview.h|class Preview : public QDialog"
    "an entry point|src/invoices/X.cpp|#include \"products/ProductPicker.h\"|0|src/products/ProductPicker.h|void openProductPicker(Target &target)<semicolon>"
    "a plain class beside a window|src/invoices/X.cpp|#include \"products/Stock.h\"|0|src/products/Stock.h|class Stock : public Base"
    "own folder's window|src/products/X.cpp|#include \"products/TFormUrunListesi.h\"|0|src/products/TFormUrunListesi.h|${window}"
    "a part of the window kit|src/invoices/X.cpp|#include \"frame/ColumnSearchBoxes.h\"|0|src/frame/ColumnSearchBoxes.h|class ColumnSearchBoxes : public QWidget"
    "a test of another folder's window|tests/invoices/TestX.cpp|#include \"products/TFormUrunListesi.h\"|0|src/products/TFormUrunListesi.h|${window}"
)

# The table writers: a stray writer of a guarded table or column fails, in
# each form the code writes; reads, like-named tables and the owners pass.
# "\\n" in a line starts a new line of the file, "<semicolon>" is one.
list(APPEND cases
    "a price in SQL text|src/invoices/Posting.cpp|c.exec(QStringLiteral(\"UPDATE [Urunler] SET [BirimAlisFiyati] = ? WHERE [UrunNo] = ?\"), {})|1"
    "SQL split over literals, lower case|src/accounts/X.cpp|c.exec(QStringLiteral(\"delete from \"\\n\"Urunler where UrunNo = ?\"), {})|1"
    "a quoted name|src/sales/X.cpp|c.exec(QStringLiteral(\"INSERT INTO \\\"Urunler\\\" (UrunAdi) VALUES (?)\"), {})|1"
    "a connection's insert|src/shell/Import.cpp|m_connection.insert(QStringLiteral(\"Urunler\"), product)|1"
    "an update through a constant|src/sales/X.cpp|const QString kProducts = QStringLiteral(\"Urunler\")\\nc.updateByKey(kProducts, 1, row)|1"
    "a data set on the table|src/sales/X.cpp|db::DataSet rows(c, QStringLiteral(\"Urunler\"))\\nrows.setValue(QStringLiteral(\"KDV\"), 8)|1"
    "the shop's table|src/accounts/X.cpp|shop.tableUrunler.post()|1"
    "a reference to the shop's table|src/shell/X.cpp|db::DataSet &p = m_main.shop().tableUrunler\\np.remove()|1"
    "a statement's semicolon|src/shell/X.cpp|db::DataSet &p = m_main.shop().tableUrunler<semicolon>\\np.remove()<semicolon>|1"
    "a member made on the table|src/sales/X.cpp|m_list(std::make_unique<db::DataSet>(c, QStringLiteral(\"Urunler\")))\\nm_list->append()|1"
    "stock set by a products file|src/products/Save.cpp|t.setValue(QStringLiteral(\"StoktakiBirimMiktari\"), 1)|1"
    "stock through a constant|src/products/Grid.cpp|const QString kStock = QStringLiteral(\"StoktakiBirimMiktari2\")\\nm_list->setValue(kStock, 0)|1"
    "stock in products' SQL|src/products/Count.cpp|c.exec(QStringLiteral(\"UPDATE [Urunler] SET [StoktakiBirimMiktari2] = 0\"))|1"
    "stock in a products' row|src/products/New.cpp|c.insert(QStringLiteral(\"Urunler\"), {{QStringLiteral(\"StoktakiBirimMiktari\"), 1}})|1"
    "a customer written by sales|src/sales/X.cpp|c.updateByKey(QStringLiteral(\"Musteriler\"), 1, row)|1"
    "an invoice written by its folder|src/invoices/X.cpp|c.exec(QStringLiteral(\"DELETE FROM [Fatura] WHERE [no] = ?\"), {})|0"
    "a read elsewhere|src/sales/X.cpp|c.query(QStringLiteral(\"SELECT [StoktakiBirimMiktari] FROM [Urunler]\"))|0"
    "a like-named table|src/sales/X.cpp|c.exec(QStringLiteral(\"UPDATE [GeciciSatilanUrunler] SET [BirimSatisFiyati] = ?\"), {})|0"
    "a data set on the table, read|src/sales/X.cpp|db::DataSet rows(c, QStringLiteral(\"Urunler\"))\\nrows.setFilter(f)|0"
    "prices written by products|src/products/Prices.cpp|c.exec(QStringLiteral(\"UPDATE [Urunler] SET [BirimSatisFiyati] = ?\"), {})|0"
    "the stock rule|src/products/Stock.cpp|c.exec(QStringLiteral(\"UPDATE [Urunler] SET [StoktakiBirimMiktari] = ?\"), {})|0"
    "a test's fixture|tests/sales/TestX.cpp|c.exec(QStringLiteral(\"UPDATE [Urunler] SET [StoktakiBirimMiktari] = 0\"))|0"
)

# The journal's tables have one writer file; a table filled in by .arg() or
# held in a constant, bracketed or not, is seen where the file holds its name.
list(APPEND cases
    "the journal's table by another accounts file|src/accounts/Customers.cpp|c.exec(QStringLiteral(\"UPDATE [Finans] SET [deger] = 0\"))|1"
    "the journal's table by the journal|src/accounts/AccountJournal.cpp|c.exec(QStringLiteral(\"UPDATE [Finans] SET [deger] = 0\"))|0"
    "a table by .arg()|src/records/X.cpp|c.exec(QStringLiteral(\"UPDATE %1 SET [deger] = 0\").arg(QStringLiteral(\"Finans\")))|1"
    "a table of a list by .arg()|src/records/X.cpp|for (const QString &t : {QStringLiteral(\"Satislar\"), QStringLiteral(\"Finans\")})\n    c.exec(QStringLiteral(\"UPDATE [%1] SET [deger] = 0\").arg(t))|1"
    "a bracketed constant by .arg()|src/sales/X.cpp|const QString kJournal = QStringLiteral(\"[cariHareketleri]\")\nc.exec(QStringLiteral(\"DELETE FROM %1 WHERE [no] = ?\").arg(kJournal), {})|1"
    "a bracketed constant added|src/records/X.cpp|static const QString kFinance(QStringLiteral(\"[Finans]\"))\nc.exec(QStringLiteral(\"DELETE FROM \") + kFinance)|1"
    "a bracketed column constant|src/products/Grid.cpp|const QString kStock = QStringLiteral(\"[StoktakiBirimMiktari]\")\nc.exec(QStringLiteral(\"UPDATE %1 SET %2 = 0\").arg(QStringLiteral(\"Urunler\"), kStock))|1"
    "a table by .arg(), the file holding no guarded name|src/sales/X.cpp|c.exec(QStringLiteral(\"DELETE FROM %1 WHERE [Istasyon] = ?\").arg(store), {})|0"
    "a guarded table read beside an .arg() read|src/records/X.cpp|db::DataSet rows(c, QStringLiteral(\"Finans\"))\nc.query(QStringLiteral(\"SELECT * FROM %1\").arg(t))|0"
)

set(failures 0)
set(n 0)
foreach(c ${cases})
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(GET parts 2 line)
    list(GET parts 3 fails)
    string(REPLACE "\\n" "\n" line "${line}")
    string(REPLACE "<semicolon>" "\;" line "${line}")
    math(EXPR n "${n} + 1")
    set(tree "${WORK}/case${n}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "${line}\nint x;\n")
    list(LENGTH parts length)
    foreach(at RANGE 4 ${length} 2)
        math(EXPR next "${at} + 1")
        if(next LESS length)
            list(GET parts ${at} other)
            list(GET parts ${next} content)
            string(REPLACE "\\n" "\n" content "${content}")
            string(REPLACE "<semicolon>" "\;" content "${content}")
            file(WRITE "${tree}/${other}" "${content}\n")
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(fails AND (result EQUAL 0 OR NOT out MATCHES "${file}"))
        message(SEND_ERROR "${name}: '${line}' in ${file} passed the check")
        math(EXPR failures "${failures} + 1")
    elseif(NOT fails AND NOT result EQUAL 0)
        message(SEND_ERROR "${name}: '${line}' in ${file} failed the check:\n${out}")
        math(EXPR failures "${failures} + 1")
    else()
        message(STATUS "${name}: as expected")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) judged wrongly")
endif()
