/*
 * Fills one report catalogue by handing it to each folder's own registerDocuments in turn, so
 * every folder adds its printed documents to the same shared catalogue.
 */
#include "ProgramDocuments.h"

#include "accounts/documents/AccountDocuments.h"
#include "expenses/documents/ExpenseDocuments.h"
#include "invoices/documents/InvoiceDocuments.h"
#include "products/documents/ProductDocuments.h"
#include "records/documents/RecordDocuments.h"
#include "report/DocumentCatalogue.h"
#include "sales/documents/SaleDocuments.h"
#include "shell/documents/ShellDocuments.h"
#include "staff/documents/StaffDocuments.h"

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    // The calls run in this fixed order, and each folder adds to what the earlier calls already
    // put in the catalogue.
    products::registerDocuments(catalogue);
    sales::registerDocuments(catalogue);
    invoices::registerDocuments(catalogue);
    expenses::registerDocuments(catalogue);
    staff::registerDocuments(catalogue);
    records::registerDocuments(catalogue);
    shell::registerDocuments(catalogue);
    accounts::registerDocuments(catalogue);
}
