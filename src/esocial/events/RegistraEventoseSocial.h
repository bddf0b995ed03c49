#pragma once

// Puts the containers of the event classes of this library in their slots of
// every component made afterwards, with the sample events' fillers. The programs, tools and tests call it once
// before the first component.
void RegistraEventoseSocial();
