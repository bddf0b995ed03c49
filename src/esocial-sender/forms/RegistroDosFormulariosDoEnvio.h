#pragma once

// The sending program's event windows on their eSocial dispatcher codes:
// 1 the message log, 11000 ... 11050 the employer and table events.
void RegistraFormulariosDoEnvio();
