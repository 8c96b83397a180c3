#pragma once

// The JSON form of every record.

#include "model/CertificateSchemas.h"
#include "model/DeviceSchemas.h"
#include "model/OperationSchemas.h"
