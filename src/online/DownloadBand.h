#pragma once

#include <QString>

/// How often something was downloaded: the number up to 10,000, and beyond that "10K+" to "1M+".
QString DownloadBand(int downloads);
