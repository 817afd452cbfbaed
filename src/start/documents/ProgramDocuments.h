#pragma once

namespace report {
class DocumentCatalogue;
}

// Each folder's printed documents, registered by the folder itself: the
// settings window's designer, dornika-report and the tests find them here.
void registerDocuments(report::DocumentCatalogue &catalogue);
