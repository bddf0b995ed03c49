#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TDialogosDaFerramenta;

// zevdb esocial-gera PASTA EMPRESA EVENTO [--inicio D --fim D] [--operacao I|A|E]
// [--filtro TEXTO] [--responde S|N]: the eSocial form's creation of EVENTO's
// waiting rows from the registers over the period (the working month when
// none), questions on stderr answered by --responde or their default; one line
// per row written, "S-1010;IDS1010=n". 2 on wrong usage.
int GeraLinhasESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);

// The eSocial and report data modules for the length of a generation verb,
// made before the company opens, as the program makes them; the movement
// module, for the payroll's events, once the company is open, on its
// connection.
class TModulosDaGeracao {
 public:
  TModulosDaGeracao();
  ~TModulosDaGeracao();
  TModulosDaGeracao(const TModulosDaGeracao&) = delete;
  TModulosDaGeracao& operator=(const TModulosDaGeracao&) = delete;
  void AbreMovimento();

 private:
  bool m_relatorios = false;
  bool m_movimento = false;
};

// A listed company opened for a generation verb: the tool's dialogs installed
// (every question answered `resposta`, or its default when empty), the
// modules made before it opens; `trabalho` runs on it and gives the status.
int NaEmpresaDaGeracao(const QString& pasta, const QString& empresa, const QString& resposta,
                       const std::function<int(TDialogosDaFerramenta&, std::optional<TModulosDaGeracao>&)>& trabalho);
