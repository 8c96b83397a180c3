#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/Records.h"

namespace penvale::sandbox {

/// By their identifiers.
std::map<std::string, Document> sampleDocuments();

/// One with several documents, one with a single PDF and one without documents.
std::vector<Operation> sampleOperations();

}  // namespace penvale::sandbox
