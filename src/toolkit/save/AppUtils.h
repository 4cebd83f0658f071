#pragma once

namespace Orvel::AppUtils {

/// True throughout the first run of the installation: the start counter kept by the consent flow is absent,
/// or holds no decimal integer above 0.
bool IsFirstStart();

} // namespace Orvel::AppUtils
