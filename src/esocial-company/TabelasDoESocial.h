#pragma once

#include <QString>
#include <optional>
#include <vector>

// The tables of the company's eSocial file that the eSocial data module keeps
// open, in the order it opens them: the message log, the table and worker
// events, then the remuneration, termination and payment families, each
// header before its detail levels.
enum class TTabelaDoESocial {
  CadMsgeSocial,
  S1000,
  S1005,
  S1010,
  S1020,
  S1030,
  S1050,
  S2200,
  S2300,
  S1200_1,
  S1200_2,
  S1200_3,
  S1200_3B,
  S1200_4,
  S2299_1,
  S2299_2,
  S2299_3,
  S2299_4,
  S1210_1,
  S1210_2,
  S1210_3PLANSAUDE,
  S1210_4INFOPAGTOEXT,
};

// Which status columns a table's writers and readers carry.
enum class TStatusDaTabela {
  Nenhum,     // the detail levels
  SemRecibo,  // ESOCIALSTATUS, ESOCIALDATASTATUS, ESOCIALIDXML
  ComRecibo,  // the same and ESOCIALRECIBO
  Mensagem,   // MSGESOCIAL: its own writer
};

struct TDescricaoDaTabela {
  TTabelaDoESocial Tabela;
  const char* Nome;        // the table, as statements name it
  const char* Chave;       // its key column
  const char* Componente;  // "S1000" names TabelaS1000 and TabelaPesquisaS1000
  // The counter row of GERAID, spelled as the rows of older files spell it.
  const char* NomeNoContador;
  const char* ChaveNoContador;
  const char* Evento;  // "S-1200" for the header of an event; nullptr for a detail level
  std::optional<TTabelaDoESocial> Pai;  // the level above a detail
  const char* ColunaDoPai;              // its key, as this table holds it
  TStatusDaTabela Status;
  const char* ColunaDoAmbiente;  // TPAMB of an event header ("1" always); nullptr without one
  // The writer puts the record's key into the row (the insert handler's key
  // stays for the others).
  bool GravaAChave;
};

// Every table, in opening order.
const std::vector<TDescricaoDaTabela>& TabelasDoESocial();
const TDescricaoDaTabela& DescricaoDe(TTabelaDoESocial tabela);
// A table by its name or by an event code ("S-1200" names its header S1200_1,
// "MSGESOCIAL" the message log), without regard to case; nullopt when none.
std::optional<TTabelaDoESocial> TabelaDoESocialPeloNome(const QString& nome);
// The levels directly below `pai`, in opening order.
std::vector<TTabelaDoESocial> DetalhesDe(TTabelaDoESocial pai);
