#pragma once

// A benchmark's own copy of a large shop, opened as the program opens it, with
// a main window over it: what the benchmarks write leaves the shared shop alone.

#include "FakeMainWindow.h"

#include "db/Connection.h"
#include "db/ShopData.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

struct ShopCopy {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> data;
    std::unique_ptr<FakeMainWindow> main;
};
