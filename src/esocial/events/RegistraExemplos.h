#pragma once

// The sample events' fillers (ExemplosDeEventos.h) of the table events and of
// this library's events, one function per container; RegistraEventoseSocial
// calls them. A new event's sample is one more registration in its
// container's file.
void RegistraExemplosDeTabelas();
void RegistraExemplosNaoPeriodicos();
void RegistraExemplosPeriodicos();
