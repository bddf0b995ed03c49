#pragma once

#include <QStringList>
#include <functional>

// The long-lived data modules, in the order the program creates them: the
// company module comes before the ones whose queries run on its connection.
enum class TModuloDeDados {
  DMDaEmpresa = 2,
  DMeSocial,
  DMRelatorios,
  DMMovimento,
  DMContabilizacao,
};

// The layers above plug in how their module is created and destroyed.
void RegistraModuloDeDados(TModuloDeDados modulo, std::function<void()> cria, std::function<void()> destroi);

// What an upper layer puts into every base folder the program starts on,
// beside the code tables (the report layer's templates).
void RegistraPreparacaoDaPastaBase(std::function<void(const QString& pastaBase)> prepara);
void PreparaPastaBase(const QString& pastaBase);

// The main data module first, then the registered ones in their order.
void CriaModulosDeDados();
// In the reverse order; they close their datasets and connections as they go.
void DestroiModulosDeDados();

// The main window's start-up up to a connected main database: the identity and
// the database descriptor, the paths from the command line, the installation
// settings, a new ZEV.FDB when the base folder has none, the connection with its
// upgrade, then the initial globals. The main data module must exist. False
// when the program must end; the reason has been shown to the user by then.
bool IniciaBancoPrincipal(const QStringList& parametros, const QString& pastaAtual);
