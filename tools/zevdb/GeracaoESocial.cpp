#include "GeracaoESocial.h"

#include <QDate>
#include <cstdio>
#include <optional>

#include "ESocial.h"
#include "Empresas.h"
#include "GeracaoDaFolhaESocial.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/ESocialS1210Ctrl.h"
#include "esocial-company/uDMeSocial.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/MesDoTexto.h"
#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadFuncionarios.h"
#include "reports/uDMRelatorios.h"

namespace {

int Falha(const QString& motivo) {
  std::fprintf(stderr, "zevdb: %s\n", qPrintable(motivo));
  return 1;
}

// The creation routine of each event the verb takes, by the form's names.
const QStringList kEventos{QStringLiteral("S-1000"), QStringLiteral("S-1005"), QStringLiteral("S-1010"),
                           QStringLiteral("S-1020"), QStringLiteral("S-1030"), QStringLiteral("S-1050"),
                           QStringLiteral("S-2200"), QStringLiteral("S-2300")};

std::optional<QDate> DataDoTexto(const QString& texto) {
  const QDate data = QDate::fromString(texto, QStringLiteral("yyyy-MM-dd"));
  if (DataAceitaComoEntrada(data)) return data;
  return std::nullopt;
}

// S-1210 AAAAMM [--codigo N] [--responde S|N]: the payments' creation of the
// payroll screens for that month (of worker N alone), without the form.
int GeraS1210ESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos) {
  if (argumentos.isEmpty()) return 2;
  const QDate inicio = MesDoTexto(argumentos.first());
  if (!DataAceitaComoEntrada(inicio))
    return Falha(QStringLiteral("competência inválida: %1 (use aaaamm)").arg(argumentos.first()));
  QString codigo;
  QString resposta;
  for (int i = 1; i < argumentos.size(); ++i) {
    const QString& a = argumentos.at(i);
    if (i + 1 >= argumentos.size()) return 2;
    const QString valor = argumentos.at(++i);
    if (a == QLatin1String("--codigo"))
      codigo = valor;
    else if (a == QLatin1String("--responde") && (valor == QLatin1String("S") || valor == QLatin1String("N")))
      resposta = valor;
    else
      return 2;
  }
  return NaEmpresaDaGeracao(
      pasta, empresa, resposta, [&](TDialogosDaFerramenta&, std::optional<TModulosDaGeracao>& modulos) {
        auto controle = std::make_unique<TClssESocialS1210Ctrl>();
        // No screen looks at the registers: each worker and header is read by
        // his key, and a window of them held.
        controle->Model().LeituraPorBusca = true;
        if (!codigo.isEmpty()) {
          TClssCadFuncionarios funcionario;
          if (!LeTrabalhador(funcionario, codigo)) return TrabalhadorNaoEncontrado(codigo);
          controle->Model().Criador.Opcoes.IdFuncionario = funcionario.Id;
        }
        const bool concluida = controle->CriaS1210(inicio, UltimoDiaDoMes(inicio));
        for (const QString& linha : controle->Model().Criador.LinhasGravadas)
          std::printf("%s\n", linha.toUtf8().constData());
        controle.reset();
        modulos.reset();
        return concluida ? 0 : 1;
      });
}

}  // namespace

TModulosDaGeracao::TModulosDaGeracao() {
  CriaDMeSocial();
  if (!ExisteDMRelatorios()) {
    CriaDMRelatorios();
    m_relatorios = true;
  }
}

TModulosDaGeracao::~TModulosDaGeracao() {
  if (m_movimento) DestroiDMMovimento();
  if (m_relatorios) DestroiDMRelatorios();
  DestroiDMeSocial();
}

void TModulosDaGeracao::AbreMovimento() {
  if (ExisteDMMovimento()) return;
  CriaDMMovimento();
  m_movimento = true;
}

int GeraLinhasESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos) {
  if (argumentos.isEmpty()) return 2;
  const QString evento = argumentos.first().toUpper();
  if (evento == QLatin1String("S-1200") || evento == QLatin1String("S-2299"))
    return GeraLinhasDaFolhaESocial(pasta, empresa, argumentos);
  if (evento == QLatin1String("S-1210")) return GeraS1210ESocial(pasta, empresa, argumentos.mid(1));
  std::optional<QDate> inicio, fim;
  int operacao = 0;
  QString filtro;
  QString resposta;
  for (int i = 1; i < argumentos.size(); ++i) {
    const QString& a = argumentos.at(i);
    if (i + 1 >= argumentos.size()) return 2;
    const QString valor = argumentos.at(++i);
    if (a == QLatin1String("--inicio") || a == QLatin1String("--fim")) {
      const std::optional<QDate> data = DataDoTexto(valor);
      if (!data) return Falha(QStringLiteral("data inválida: %1 (use aaaa-mm-dd)").arg(valor));
      (a == QLatin1String("--inicio") ? inicio : fim) = data;
    } else if (a == QLatin1String("--operacao")) {
      operacao = static_cast<int>(QStringList{"I", "A", "E"}.indexOf(valor.toUpper()));
      if (operacao < 0) return 2;
    } else if (a == QLatin1String("--filtro")) {
      filtro = valor;
    } else if (a == QLatin1String("--responde") && (valor == QLatin1String("S") || valor == QLatin1String("N"))) {
      resposta = valor;
    } else {
      return 2;
    }
  }
  if (inicio.has_value() != fim.has_value()) return 2;
  if (!kEventos.contains(evento)) return Falha(QStringLiteral("a criação de %1 não está disponível").arg(evento));

  return NaEmpresaDaGeracao(
      pasta, empresa, resposta, [&](TDialogosDaFerramenta& dialogos, std::optional<TModulosDaGeracao>& modulos) {
        // A worker's event reads each worker by his key: his row alone is
        // held, not the whole worker register.
        if (evento == QLatin1String("S-2200") || evento == QLatin1String("S-2300"))
          DMDaEmpresa().LeFuncionariosPorBusca();
        auto form = std::make_unique<TCriarESocial>();
        form->Operacao = operacao;
        // No screen shows the tables here: a table event's run reads its own
        // staging table and register, a worker's the registers and the two
        // worker tables.
        form->AbreSoOQueACriacaoLe();
        // The routine prepares the form (the working month) and then reads
        // the period: a period asked for replaces the month once prepared.
        form->AoPreparar = [&](TCriarESocial& f) {
          if (inicio) {
            f.DataInicial = *inicio;
            f.DataFinal = *fim;
          }
        };
        // Jobs and schedules exist only in the 2.x layouts: elsewhere a refusal.
        if (evento == QLatin1String("S-1030") || evento == QLatin1String("S-1050")) {
          const QString fora = form->ForaDoLeiaute(evento == QLatin1String("S-1030") ? TTabelaDoESocial::S1030
                                                                                     : TTabelaDoESocial::S1050);
          if (!fora.isEmpty()) return Falha(fora);
        }
        if (evento == QLatin1String("S-1010")) {
          form->CriaS1010(QString(), filtro);
        } else {
          // As the dispatcher runs a code: prepared, then the code's creation.
          form->PreparaFormulario();
          form->Cria(evento.mid(2).toInt());
        }
        if (!form->Aberto()) return Falha(dialogos.Ultima);
        for (const QString& linha : form->LinhasGravadas) std::printf("%s\n", linha.toUtf8().constData());
        // Refused and nothing stored: each refusal, then the verdict.
        if (form->LinhasGravadas.isEmpty() && !form->Recusas.isEmpty()) {
          for (const QString& recusa : form->Recusas) Falha(recusa);
          return Falha(QStringLiteral("Nenhum registro gerado"));
        }
        form.reset();
        modulos.reset();
        return 0;
      });
}

int NaEmpresaDaGeracao(
    const QString& pasta, const QString& empresa, const QString& resposta,
    const std::function<int(TDialogosDaFerramenta&, std::optional<TModulosDaGeracao>&)>& trabalho) {
  static TDialogosDaFerramenta dialogos;
  dialogos.Resposta = resposta;
  IDialogos* anteriores = InstalaDialogos(&dialogos);
  std::optional<TModulosDaGeracao> modulos;
  const int status = NaEmpresaDaLista(
      pasta, empresa, [&](TClssCadEmpresa&) { return trabalho(dialogos, modulos); }, [&] { modulos.emplace(); });
  InstalaDialogos(anteriores);
  return status;
}
