/*
 * Supplies an empty addDataPictureJobs, so that call queues nothing.
 */
#include "ContentData.h"
#include "Generators.h"
namespace qv::assetgen {
void addDataPictureJobs(JobList&, const Settings&, const ContentData&) {}
}
