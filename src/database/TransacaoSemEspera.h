#pragma once

class TConexaoDireta;

// Starts `direta`'s transaction read committed and without waiting: a row
// another transaction holds is refused at once with a lock conflict, for a
// guard that must not queue behind the work it guards against. Writes are
// allowed; the engine's default otherwise (IniciaTransacao).
void IniciaTransacaoSemEspera(TConexaoDireta& direta);
