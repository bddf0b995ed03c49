/*
 * Compiles a report template against the published datasets and the variables, then lays its bands
 * on pages that go to a receiver or stay in the report. PrepareReport builds one TPreparacao per
 * run: Compila gathers the errors, and Prepara lays pages only when there were none. The compiled
 * expressions read the row where the shared dataset cursors stand, so the row loop moves those
 * cursors in a strict order. Datasets, viewer and editor live in process-wide registries and must
 * be registered before a report needs them. Cancelling and evaluation failures leave the laying as
 * exceptions, which PrepareReport turns into a false result.
 */
#include "reports/MotorDoRelatorio.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <map>

#include "database/DadosDaTabela.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/AvisoEmLista.h"
#include "foundation/Datas.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "reports/ExpressaoDoRelatorio.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/myfunctions.h"

namespace {

// Built on first use, so a dataset can be published from another file's static initialiser. The
// map does not own the cursors: a compiled band keeps the raw pointer, so a cursor must outlive
// any preparation that uses it and be withdrawn before it is destroyed.
std::map<QString, TCursorDeDados*>& Publicados() {
  static std::map<QString, TCursorDeDados*> conjuntos;  // by upper-case name
  return conjuntos;
}

// Empty until a viewer is registered; whoever calls it has to test it first, as ShowReport does.
TVisualizadorDeRelatorio& Visualizador() {
  static TVisualizadorDeRelatorio visualizador;
  return visualizador;
}

TEditorDeModelos& Editor() {
  static TEditorDeModelos editor;
  return editor;
}

// Raised between pages when the preparation is cancelled.
struct ECancelamento {};

// A failure while preparing, tied to the template's line.
struct EErroNoModelo {
  int linha;
  QString texto;
};

constexpr double kFolgaHorizontal = kFolgaHorizontalDoTexto;
constexpr double kFolgaVertical = kFolgaVerticalDoTexto;

// Brings a variable's value to its declared type. A value that cannot be read sets ok to false and
// the caller reports it; a missing value is not an error and becomes a null.
QVariant ConverteParaOTipo(const QVariant& valor, TTipoDeVariavel tipo, bool* ok) {
  *ok = true;
  // A null still carries the declared type in its QMetaType, unlike the invalid QVariant returned
  // for unreadable text.
  const auto nulo = [tipo]() -> QVariant {
    switch (tipo) {
      case TTipoDeVariavel::Inteiro: return QVariant(QMetaType::fromType<qint32>());
      case TTipoDeVariavel::Numero: return QVariant(QMetaType::fromType<Moeda>());
      case TTipoDeVariavel::Data: return QVariant(QMetaType::fromType<QDate>());
      case TTipoDeVariavel::Logico: return QVariant(QMetaType::fromType<bool>());
      case TTipoDeVariavel::Texto: return QVariant(QMetaType::fromType<QString>());
    }
    return QVariant();
  };
  if (!valor.isValid() || valor.isNull()) return nulo();
  // The trimmed copy is only for parsing; a Texto variable returns the original value with its
  // spaces.
  const QString texto = valor.typeId() == QMetaType::QString ? valor.toString().trimmed() : QString();
  switch (tipo) {
    case TTipoDeVariavel::Texto:
      return valor.typeId() == QMetaType::QString ? valor : QVariant(TextoSimplesDoValor(valor));
    case TTipoDeVariavel::Inteiro: {
      if (valor.typeId() != QMetaType::QString) return valor.toInt(ok);
      if (texto.isEmpty()) return nulo();
      return texto.toInt(ok);
    }
    case TTipoDeVariavel::Numero: {
      if (valor.userType() == qMetaTypeId<Moeda>()) return valor;
      if (valor.typeId() != QMetaType::QString) return QVariant::fromValue(Moeda::DeDouble(valor.toDouble(ok)));
      if (texto.isEmpty()) return nulo();
      // Either decimal separator; with both, the first one groups thousands.
      QString t = texto;
      // "1.234,56" has its dot first, so dots are removed, giving "1234,56" and then "1234.56".
      // "1,234.56" loses its comma and ends the same. "12,5" has a single kind of separator, so
      // nothing is removed and it becomes "12.5".
      if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.'))) {
        const QChar grupo = t.indexOf(QLatin1Char('.')) < t.indexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
        t.remove(grupo);
      }
      t.replace(QLatin1Char(','), QLatin1Char('.'));
      const std::optional<Moeda> m = Moeda::DeTexto(t);
      *ok = m.has_value();
      return m ? QVariant::fromValue(*m) : QVariant();
    }
    case TTipoDeVariavel::Data: {
      if (valor.typeId() == QMetaType::QDate) return valor;
      if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
      if (texto.isEmpty()) return nulo();
      // The text must have this exact shape: "05/03/2024" is read, "2024-03-05" is refused.
      const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
      *ok = data.isValid();
      return data;
    }
    case TTipoDeVariavel::Logico: {
      if (valor.typeId() == QMetaType::Bool) return valor;
      const QString t = texto.toUpper();
      if (t == QLatin1String("S") || t == QLatin1String("TRUE") || t == QLatin1String("1")) return true;
      if (t == QLatin1String("N") || t == QLatin1String("FALSE") || t == QLatin1String("0")) return false;
      *ok = false;
      return QVariant();
    }
  }
  return valor;
}

QString NomeDoTipo(TTipoDeVariavel tipo) {
  switch (tipo) {
    case TTipoDeVariavel::Inteiro: return QStringLiteral("inteiro");
    case TTipoDeVariavel::Numero: return QStringLiteral("numero");
    case TTipoDeVariavel::Data: return QStringLiteral("data");
    case TTipoDeVariavel::Logico: return QStringLiteral("logico");
    default: return QStringLiteral("texto");
  }
}

}  // namespace

// ---------------------------------------------------------------- the preparation

// One preparation of a template: compiles every expression against the
// datasets and variables of the moment, then lays the bands on pages.
class TRelatorio::TPreparacao final : public IAmbienteDaExpressao {
 public:
  // The compiled bands point straight into the report's template, so the template must not be
  // reloaded or edited while this object lives. The script modules are created anew for each
  // preparation.
  explicit TPreparacao(TRelatorio& relatorio) : m_relatorio(relatorio), m_modelo(*relatorio.m_modelo) {
    m_modulos = CriaModulosDeScript();
  }

  // --- IAmbienteDaExpressao
  TCursorDeDados* Conjunto(const QString& nome) override { return ConjuntoPublicado(nome); }
  // The dataset of the band being compiled, set by CompilaBanda and CompilaDados and restored
  // afterwards. It is null for the title, the page header and footer, the summary and Avalia.
  TCursorDeDados* ConjuntoDaBanda() override { return m_conjuntoDaCompilacao; }
  // Keys are stored in upper case, so names match whatever their case; an unknown name gives null.
  std::shared_ptr<QVariant> Variavel(const QString& nome) override {
    const auto it = m_variaveis.find(nome.toUpper());
    return it == m_variaveis.end() ? nullptr : it->second;
  }
  int Pagina() const override { return m_numeroDaPagina; }
  int TotalDePaginas() const override { return m_totalDePaginas; }
  int LinhaDaBanda() const override { return m_linhaDaBanda; }
  // Called while an expression is being built. The new total waits in m_agregadosNovos until the
  // code that compiled the band claims it, so the order of compilation decides who resets and
  // feeds it.
  void NovoAgregado(const std::shared_ptr<TAgregado>& agregado) override { m_agregadosNovos.push_back(agregado); }
  // The first module that has the name wins when two share it. The index is written only on a
  // match, so it means nothing when the result is null.
  IModuloDeScript* ModuloDaFuncao(const QString& nome, int* indice) override {
    for (const auto& modulo : m_modulos) {
      const auto& funcoes = modulo->Funcoes();
      for (size_t i = 0; i < funcoes.size(); ++i)
        if (funcoes[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) {
          *indice = static_cast<int>(i);
          return modulo.get();
        }
    }
    return nullptr;
  }

  // Every error of the template, compiling everything; empty when it can print.
  QStringList Compila() {
    QStringList erros;
    // Errors the template already holds are returned alone, before any expression is compiled.
    for (const TErroDoModelo& e : m_modelo.Erros()) erros << e.ParaExibir();
    if (!erros.isEmpty()) return erros;
    PreparaVariaveis(erros);
    // Erro writes through this pointer, which refers to a local list: it is valid only until it is
    // cleared at the end, and outside that span Erro drops its message.
    m_erros = &erros;
    m_titulo = CompilaBanda(m_modelo.Titulo.get(), nullptr);
    m_cabecalho = CompilaBanda(m_modelo.CabecalhoDePagina.get(), nullptr);
    m_rodape = CompilaBanda(m_modelo.RodapeDePagina.get(), nullptr);
    // What was collected so far came from the title, the page header and the page footer.
    // NovaPagina resets these totals, so they must be taken before the data bands add theirs. A
    // moved-from vector has no guaranteed content, hence the explicit clear.
    m_agregadosDaPagina = std::move(m_agregadosNovos);
    m_agregadosNovos.clear();
    for (const auto& dados : m_modelo.Dados) m_dados.push_back(CompilaDados(*dados, nullptr));
    m_sumario = CompilaBanda(m_modelo.Sumario.get(), nullptr);
    // CompilaDados claims the totals of its own bands, so only those of the summary are left here.
    // Prepara zeroes them at the start of each pass.
    m_agregadosDoRelatorio = std::move(m_agregadosNovos);
    m_agregadosNovos.clear();
    // Report-wide and page sums follow the first data band's rows.
    if (!m_dados.empty()) {
      // The totals are shared objects held in two lists: this one feeds them, while the page and
      // report lists reset them.
      auto& alimentados = m_dados.front()->alimentados;
      alimentados.insert(alimentados.end(), m_agregadosDoRelatorio.begin(), m_agregadosDoRelatorio.end());
      alimentados.insert(alimentados.end(), m_agregadosDaPagina.begin(), m_agregadosDaPagina.end());
    }
    m_erros = nullptr;
    return erros;
  }

  // Lays the pages; throws ECancelamento or EErroNoModelo.
  void Prepara() {
    // m_usaTotalDePaginas is set while expressions compile, so Compila has to run before Prepara.
    const bool duasPassagens = m_modelo.DuasPassagens || m_usaTotalDePaginas;
    IAcompanhamentoDoRelatorio* acompanhamento = m_relatorio.m_acompanhamento;
    // With two passes, a report of 7 pages goes through passo 0 with a total of 0, stores 7 in
    // m_paginasDoPrimeiroPasso, and passo 1 answers 7 to TotalDePaginas. With a single pass the
    // loop starts at 1 and the total stays 0.
    for (int passo = duasPassagens ? 0 : 1; passo < 2; ++passo) {
      m_relatorio.m_primeiroPasso = passo == 0;
      m_totalDePaginas = passo == 0 ? 0 : m_paginasDoPrimeiroPasso;
      m_paginasFeitas = 0;
      m_relatorio.m_paginasFeitas = 0;
      m_relatorio.m_paginas.Limpa();
      m_relatorio.m_paginas.Matricial = m_relatorio.DotMatrixReport;
      m_caminhoDoMarcador.clear();
      // The counting pass has already fed these totals; without the reset, a sum of 100 would
      // print as 200 in the second pass.
      for (const auto& a : m_agregadosDoRelatorio) a->Zera();
      m_numeroDaPagina = 0;
      m_paginaAberta = false;
      // Opens page 1 with its title and header; the data bands need an open page and a valid m_y.
      NovaPagina();
      for (auto& dados : m_dados) ImprimeDados(*dados, 0);
      if (m_sumario) ImprimeBanda(*m_sumario, 0);
      FechaPagina();
      m_paginasDoPrimeiroPasso = m_paginasFeitas;
      (void)acompanhamento;
    }
    m_relatorio.m_primeiroPasso = false;
  }

  // Evaluates one expression outside any band. There is no error list here, so a variable with a
  // bad value is thrown as EExpression, just like a fault in the expression.
  QVariant Avalia(const QString& expressao) {
    QStringList erros;
    PreparaVariaveis(erros);
    if (!erros.isEmpty()) throw EExpression(erros.join(QLatin1Char('\n')));
    const TRef<IValue> no = BuildExpression(expressao, GanchoDoRelatorio(*this));
    return ValorDoNo(*no);
  }

 private:
  // An object of the template with its expressions built. The picture's bytes are read once, at
  // compilation, and reused for each printing of the band.
  struct TObjetoCompilado {
    const TObjetoDoModelo* modelo = nullptr;
    std::vector<TTrechoDoTexto> trechos;
    TRef<IValue> imprimeSe;
    QByteArray imagem;
  };
  struct TBandaCompilada;
  // A group level of a data band, outermost first in the band's list. valorAtual holds the value
  // the group was opened with and means nothing while aberto is false; the same object serves one
  // instance of the group after another.
  struct TGrupoCompilado {
    TGrupoDoModelo* modelo = nullptr;
    TRef<IValue> condicao;
    std::unique_ptr<TBandaCompilada> cabecalho, rodape;
    std::vector<std::shared_ptr<TAgregado>> agregados;  // cleared when the group starts
    QVariant valorAtual;
    bool aberto = false;
    bool expandido = true;  // this instance's drill-down state
  };
  // A band ready to print. The cursors in conjunto and mestre are not owned. colunasDoMestre and
  // colunasDoDetalhe run in parallel: position i of one is compared with position i of the other.
  // profundidade is the level of the band's bookmark.
  struct TBandaCompilada {
    const TBandaDoModelo* modelo = nullptr;
    std::vector<TObjetoCompilado> objetos;
    TRef<IValue> imprimeSe, marcador;
    TCursorDeDados* conjunto = nullptr;
    std::vector<int> colunasDoMestre, colunasDoDetalhe;
    TCursorDeDados* mestre = nullptr;
    std::vector<TGrupoCompilado> grupos;
    std::vector<std::unique_ptr<TBandaCompilada>> detalhes;
    std::vector<std::shared_ptr<TAgregado>> alimentados;  // fed by each row of this band
    int profundidade = 0;
  };

  void Erro(int linha, const QString& texto) {
    if (m_erros) m_erros->append(TErroDoModelo{linha, texto}.ParaExibir());
  }

  // Fills the variables in two steps, the template's defaults first and the program's values over
  // them: a template that declares an integer of 30 and a program that sets "45" end with the
  // integer 45. Bad values are stored too, so the expressions still find the name and the error is
  // reported once, here.
  void PreparaVariaveis(QStringList& erros) {
    m_variaveis.clear();
    for (const TVariavelDoModelo& v : m_modelo.Variaveis) {
      bool ok = true;
      QVariant valor = ConverteParaOTipo(v.TemValor ? QVariant(v.Valor) : QVariant(), v.Tipo, &ok);
      if (!ok) erros << QStringLiteral("variável %1: \"%2\" não é %3").arg(v.Nome, v.Valor, NomeDoTipo(v.Tipo));
      m_variaveis[v.Nome.toUpper()] = std::make_shared<QVariant>(valor);
    }
    for (auto it = m_relatorio.m_variaveis.cbegin(); it != m_relatorio.m_variaveis.cend(); ++it) {
      const TVariavelDoModelo* declarada = m_modelo.Variavel(it.key());
      QVariant valor = it.value();
      // A variable the template does not declare has no type to convert to and keeps the value the
      // program gave.
      if (declarada) {
        bool ok = true;
        valor = ConverteParaOTipo(it.value(), declarada->Tipo, &ok);
        if (!ok)
          erros << QStringLiteral("variável %1: \"%2\" não é %3")
                       .arg(declarada->Nome, TextoSimplesDoValor(it.value()), NomeDoTipo(declarada->Tipo));
      }
      m_variaveis[it.key()] = std::make_shared<QVariant>(valor);
    }
  }

  // Returns a null reference after recording the error, so compilation goes on and the user sees
  // the remaining errors in one list.
  TRef<IValue> CompilaExpressao(const QString& texto, int linha) {
    try {
      TRef<IValue> no = BuildExpression(texto, GanchoDoRelatorio(*this));
      // A plain search of the text, in any case; finding the word is enough to turn on the
      // counting pass.
      if (texto.contains(QLatin1String("TOTALPAGES"), Qt::CaseInsensitive)) m_usaTotalDePaginas = true;
      return no;
    } catch (const EExpression& e) {
      Erro(linha, QStringLiteral("[%1]: %2").arg(texto, e.Mensagem()));
    }
    return {};
  }

  // "[expr]" of a band's attribute, brackets optional.
  TRef<IValue> CompilaCondicao(const QString& texto, int linha) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    std::vector<TTrechoDoTexto> trechos;
    QString erro;
    // Brackets come off only when the whole text is one bracketed expression: "[A > 0]" becomes "A
    // > 0". Something like "[A] = [B]" splits into several parts, so it is compiled as it stands.
    // A splitting error is not reported here, because compiling the text will show what is wrong.
    if (t.startsWith(QLatin1Char('[')) && SeparaExpressoes(t, trechos, &erro) && trechos.size() == 1 &&
        trechos.front().Expressao)
      t = trechos.front().Texto;
    return CompilaExpressao(t, linha);
  }

  void CompilaObjetos(TBandaCompilada& banda) {
    for (const TObjetoDoModelo& o : banda.modelo->Objetos) {
      TObjetoCompilado c;
      c.modelo = &o;
      if (!o.ImprimeSe.trimmed().isEmpty()) {
        c.imprimeSe = CompilaCondicao(o.ImprimeSe, o.LinhaNoArquivo);
        // ReadBoolean is called on this node while printing, so the kind is checked now, where it
        // can be reported with the object's line.
        if (c.imprimeSe && c.imprimeSe->ValueKind() != TValueKind::Boolean)
          Erro(o.LinhaNoArquivo, QStringLiteral("imprime-se deve ser uma condição (verdadeiro ou falso)"));
      }
      QString motivo;
      if (!FormatoValido(o.Formato, &motivo)) Erro(o.LinhaNoArquivo, motivo);
      if (o.Tipo == TObjetoDoModelo::TTipo::Texto) {
        QString erro;
        if (!SeparaExpressoes(o.Texto, c.trechos, &erro)) Erro(o.LinhaNoArquivo, erro);
        // A failed expression leaves its node null, and TextoDoObjeto reads the node without
        // testing it. This holds because PrepareReport lays no page when Compila returned an
        // error.
        for (TTrechoDoTexto& t : c.trechos)
          if (t.Expressao) t.No = CompilaExpressao(t.Texto, o.LinhaNoArquivo);
      } else if (o.Tipo == TObjetoDoModelo::TTipo::Imagem) {
        // A picture embedded in the template takes precedence over a file name. The decoding below
        // is only a check: the bytes are kept as they were, and an empty result skips it because a
        // file that did not open was already reported.
        c.imagem = o.Imagem.isEmpty() ? LeImagem(o.ArquivoDaImagem, o.LinhaNoArquivo) : o.Imagem;
        if (!c.imagem.isEmpty() && QImage::fromData(c.imagem).isNull())
          Erro(o.LinhaNoArquivo, QStringLiteral("a imagem não pôde ser lida"));
      }
      banda.objetos.push_back(std::move(c));
    }
  }

  // A picture beside the template, by a plain name: nothing outside the
  // templates' folder.
  QByteArray LeImagem(const QString& nome, int linha) {
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1String(".."))) {
      Erro(linha, QStringLiteral("a imagem \"%1\" deve estar na pasta dos modelos, sem caminho").arg(nome));
      return {};
    }
    // A template that did not come from a file has no folder, so the name is then taken from the
    // current directory.
    const QString pasta = m_relatorio.m_arquivo.isEmpty() ? QString() : QFileInfo(m_relatorio.m_arquivo).absolutePath();
    QFile arquivo(pasta.isEmpty() ? nome : pasta + QLatin1Char('/') + nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
      Erro(linha, QStringLiteral("a imagem \"%1\" não existe").arg(nome));
      return {};
    }
    return arquivo.readAll();
  }

  std::unique_ptr<TBandaCompilada> CompilaBanda(const TBandaDoModelo* modelo, TCursorDeDados* conjunto) {
    if (!modelo) return nullptr;
    auto banda = std::make_unique<TBandaCompilada>();
    banda->modelo = modelo;
    banda->conjunto = conjunto;
    // Saved and restored because the expressions of this band must resolve their fields against
    // its own dataset, and the caller may be in the middle of another band.
    TCursorDeDados* anterior = m_conjuntoDaCompilacao;
    m_conjuntoDaCompilacao = conjunto;
    banda->imprimeSe = CompilaCondicao(modelo->ImprimeSe, modelo->LinhaNoArquivo);
    if (banda->imprimeSe && banda->imprimeSe->ValueKind() != TValueKind::Boolean)
      Erro(modelo->LinhaNoArquivo, QStringLiteral("imprime-se deve ser uma condição (verdadeiro ou falso)"));
    banda->marcador = CompilaCondicao(modelo->Marcador, modelo->LinhaNoArquivo);
    CompilaObjetos(*banda);
    m_conjuntoDaCompilacao = anterior;
    return banda;
  }

  std::unique_ptr<TBandaCompilada> CompilaDados(const TBandaDoModelo& modelo, TBandaCompilada* mestre) {
    TCursorDeDados* conjunto = ConjuntoPublicado(modelo.Conjunto);
    if (!conjunto) Erro(modelo.LinhaNoArquivo, QStringLiteral("conjunto de dados desconhecido: %1").arg(modelo.Conjunto));
    // Bookmark levels: a top band with two groups puts them at 0 and 1 and its own rows at 2; a
    // detail without groups inside it starts at 2 + 1 = 3.
    const int profundidadeBase = mestre ? mestre->profundidade + 1 : 0;
    std::vector<TGrupoCompilado> grupos;
    for (const TGrupoDoModelo& g : modelo.Grupos) {
      TGrupoCompilado c;
      c.modelo = const_cast<TGrupoDoModelo*>(&g);
      TCursorDeDados* anterior = m_conjuntoDaCompilacao;
      m_conjuntoDaCompilacao = conjunto;
      c.condicao = CompilaCondicao(g.Condicao, modelo.LinhaNoArquivo);
      m_conjuntoDaCompilacao = anterior;
      // Groups are compiled before the band itself and m_agregadosNovos is emptied between them,
      // so whatever it holds at each step belongs to a single group. Mixing the order would make
      // one group reset another's sums.
      c.cabecalho = CompilaBanda(g.Cabecalho.get(), conjunto);
      std::vector<std::shared_ptr<TAgregado>> doCabecalho = std::move(m_agregadosNovos);
      m_agregadosNovos.clear();
      c.rodape = CompilaBanda(g.Rodape.get(), conjunto);
      c.agregados = std::move(m_agregadosNovos);
      // Totals in the header and in the footer belong to the same group and are reset together
      // when it opens.
      c.agregados.insert(c.agregados.end(), doCabecalho.begin(), doCabecalho.end());
      m_agregadosNovos.clear();
      if (c.cabecalho) c.cabecalho->profundidade = profundidadeBase + int(grupos.size());
      if (c.rodape) c.rodape->profundidade = profundidadeBase + int(grupos.size());
      grupos.push_back(std::move(c));
    }
    auto banda = CompilaBanda(&modelo, conjunto);
    // With the groups' totals already taken, these are the ones used by the row band itself.
    std::vector<std::shared_ptr<TAgregado>> proprios = std::move(m_agregadosNovos);
    m_agregadosNovos.clear();
    banda->profundidade = profundidadeBase + int(grupos.size());
    banda->grupos = std::move(grupos);
    banda->alimentados = proprios;
    // A row feeds its own band's totals and those of the groups around it, so one pass over the
    // rows serves each level.
    for (const TGrupoCompilado& g : banda->grupos)
      banda->alimentados.insert(banda->alimentados.end(), g.agregados.begin(), g.agregados.end());
    if (conjunto && mestre && mestre->conjunto && !modelo.CamposDoMestre.isEmpty()) {
      banda->mestre = mestre->conjunto;
      // Without detail field names, both sides use the master's names. A shorter detail list
      // yields an empty name through value(i) instead of reading past the end.
      const QStringList detalhe = modelo.CamposDoDetalhe.isEmpty() ? modelo.CamposDoMestre : modelo.CamposDoDetalhe;
      for (int i = 0; i < modelo.CamposDoMestre.size(); ++i) {
        const int m = mestre->conjunto->Dados() ? mestre->conjunto->Dados()->IndiceDaColuna(modelo.CamposDoMestre.at(i)) : -1;
        const int d = conjunto->Dados() ? conjunto->Dados()->IndiceDaColuna(detalhe.value(i)) : -1;
        if (m < 0) Erro(modelo.LinhaNoArquivo, QStringLiteral("campo do mestre desconhecido: %1").arg(modelo.CamposDoMestre.at(i)));
        if (d < 0) Erro(modelo.LinhaNoArquivo, QStringLiteral("campo do detalhe desconhecido: %1").arg(detalhe.value(i)));
        // An unknown column is stored as -1 so both lists keep the same length; PertenceAoMestre
        // treats it as no match.
        banda->colunasDoMestre.push_back(m);
        banda->colunasDoDetalhe.push_back(d);
      }
    } else if (!modelo.CamposDoMestre.isEmpty() && !mestre) {
      Erro(modelo.LinhaNoArquivo, QStringLiteral("campos-mestre só cabe em <dados> dentro de outro <dados>"));
    }
    // Details come last because they read this band's dataset and depth, which must be set by now.
    // They get a plain pointer that stays good when the unique_ptr is moved, since the band is on
    // the heap.
    for (const auto& detalhe : modelo.Detalhes) banda->detalhes.push_back(CompilaDados(*detalhe, banda.get()));
    return banda;
  }

  // --- laying out

  double Limite() const {
    // The lowest point a band may reach. A page 297 high with a bottom margin of 10 and a footer
    // of 15 gives 297 - 10 - 15 = 272.
    const TPaginaDoModelo& p = m_modelo.Pagina;
    double limite = p.Tamanho.height() - p.MargemInferior;
    if (m_rodape) limite -= m_rodape->modelo->Altura;
    return limite;
  }

  void NovaPagina() {
    // The old page is closed first because its footer still needs the old page number and the page
    // totals, which are changed below.
    if (m_paginaAberta) FechaPagina();
    const TPaginaDoModelo& p = m_modelo.Pagina;
    m_pagina = TPaginaPreparada();
    m_pagina.Tamanho = p.Tamanho;
    m_pagina.Modelo = p;
    m_y = p.MargemSuperior;
    m_paginaAberta = true;
    ++m_numeroDaPagina;
    m_bandasNaPagina = 0;
    for (const auto& a : m_agregadosDaPagina) a->Zera();
    // Printed with podeQuebrar false: a break allowed here would call NovaPagina from inside
    // itself. For the same reason these bands do not count in m_bandasNaPagina.
    if (m_numeroDaPagina == 1 && m_titulo) ImprimeBanda(*m_titulo, 0, false);
    if (m_cabecalho) ImprimeBanda(*m_cabecalho, 0, false);
    m_bandasNaPagina = 0;
  }

  // Closes the page: prints the footer, hands the page over, reports progress and then looks for a
  // cancel request. It does nothing when no page is open.
  void FechaPagina() {
    if (!m_paginaAberta) return;
    if (m_rodape) {
      const double y = m_modelo.Pagina.Tamanho.height() - m_modelo.Pagina.MargemInferior - m_rodape->modelo->Altura;
      // The footer sits at the bottom of the page, or lower when a band taller than the free space
      // has already gone past that point, so it does not print over it.
      m_y = std::max(m_y, y);
      ImprimeBanda(*m_rodape, 0, false);
    }
    m_paginaAberta = false;
    // Pages of the counting pass are dropped; only their number is used.
    if (!m_relatorio.m_primeiroPasso) m_relatorio.EntregaPagina(std::move(m_pagina));
    const int feita = m_paginasFeitas++;
    m_relatorio.m_paginasFeitas = m_paginasFeitas;
    if (IAcompanhamentoDoRelatorio* a = m_relatorio.m_acompanhamento) {
      // The listener gets a zero-based page number and, with two passes, hears about the pages of
      // both.
      a->RunProgress(feita);
      if (a->Cancelado()) m_relatorio.m_pedidoDeCancelamento = true;
    }
    // Tested even without a listener, since the request is kept in the report. The page was handed
    // over before the throw, so a cancel does not lose a finished page.
    if (m_relatorio.m_pedidoDeCancelamento) throw ECancelamento{};
  }

  // A missing condition counts as true. An evaluation error is thrown again with the template's
  // line, which the expression does not know.
  bool Verdadeiro(const TRef<IValue>& condicao, int linha) {
    if (!condicao) return true;
    try {
      return condicao->ReadBoolean();
    } catch (const EExpression& e) {
      throw EErroNoModelo{linha, e.Mensagem()};
    }
  }

  QString TextoDoObjeto(const TObjetoCompilado& o) {
    QString texto;
    for (const TTrechoDoTexto& t : o.trechos) {
      if (!t.Expressao) {
        texto += t.Texto;
        continue;
      }
      try {
        // The object's format applies to the expressions only; the literal text between them is
        // copied as it is.
        texto += FormataValorDoRelatorio(ValorDoNo(*t.No), o.modelo->Formato);
      } catch (const EExpression& e) {
        throw EErroNoModelo{o.modelo->LinhaNoArquivo, QStringLiteral("[%1]: %2").arg(t.Texto, e.Mensagem())};
      } catch (const EErroDeConversao& e) {
        throw EErroNoModelo{o.modelo->LinhaNoArquivo, QStringLiteral("[%1]: %2").arg(t.Texto, e.Texto())};
      }
    }
    return texto;
  }

  // The band's objects with their values, placed from the band's top; the
  // band's height grows with the texts that grow.
  std::vector<TObjetoPreparado> Objetos(const TBandaCompilada& banda, double& altura) {
    const bool matricial = m_relatorio.DotMatrixReport;
    std::vector<TObjetoPreparado> objetos;
    altura = banda.modelo->Altura;
    for (const TObjetoCompilado& c : banda.objetos) {
      const TObjetoDoModelo& m = *c.modelo;
      // An object whose condition is false takes no part in the height, so it cannot make the band
      // grow.
      if (!Verdadeiro(c.imprimeSe, m.LinhaNoArquivo)) continue;
      TObjetoPreparado o;
      o.Retangulo = m.Retangulo;
      o.Cor = m.Cor;
      o.Fundo = m.Fundo;
      o.Bordas = matricial ? SemBorda : m.Bordas;
      o.Espessura = m.Espessura;
      o.Fonte = matricial ? tipografia::FonteMatricial() : m.Fonte;
      o.Alinhamento = m.Alinhamento;
      switch (m.Tipo) {
        case TObjetoDoModelo::TTipo::Linha: o.Tipo = TObjetoPreparado::TTipo::Linha; break;
        case TObjetoDoModelo::TTipo::Retangulo: o.Tipo = TObjetoPreparado::TTipo::Retangulo; break;
        case TObjetoDoModelo::TTipo::Imagem:
          o.Tipo = TObjetoPreparado::TTipo::Imagem;
          o.Imagem = c.imagem;
          break;
        case TObjetoDoModelo::TTipo::Texto: {
          o.Tipo = TObjetoPreparado::TTipo::Texto;
          // Evaluated in both passes: a script function may act on the data.
          const QString texto = TextoDoObjeto(c);
          // The first of two passes only counts the pages, which are then
          // dropped: a box that does not grow keeps its height whatever its
          // text, so its lines are laid in the second pass alone.
          if (m_relatorio.m_primeiroPasso && !m.Cresce) break;
          LayTexto(o, texto, m);
          break;
        }
      }
      // A dot-matrix page has no drawings: only its characters.
      if (matricial && (o.Tipo == TObjetoPreparado::TTipo::Linha || o.Tipo == TObjetoPreparado::TTipo::Retangulo ||
                        o.Tipo == TObjetoPreparado::TTipo::Imagem))
        continue;
      // Coordinates still start at the band's top, so the bottom is a height: a band of 5 with a
      // text that grew down to 12 becomes 12 high. Objects below that text keep their place; they
      // are not pushed down.
      altura = std::max(altura, o.Retangulo.bottom());
      objetos.push_back(std::move(o));
    }
    return objetos;
  }

  void LayTexto(TObjetoPreparado& o, const QString& texto, const TObjetoDoModelo& m) {
    const double alturaDaLinha =
        m_relatorio.DotMatrixReport ? tipografia::kAlturaDaLinhaMatricial : tipografia::AlturaDaLinha(o.Fonte);
    const QRectF caixa = m.Retangulo;
    // Kept at 1 or more, so a box narrower than its two margins still gives the line breaking a
    // positive width.
    const double larguraUtil = std::max(1.0, caixa.width() - 2 * kFolgaHorizontal);
    QStringList linhas = texto.isEmpty() ? QStringList() : tipografia::Linhas(texto, o.Fonte, larguraUtil, m.Quebra);
    const double necessaria = linhas.size() * alturaDaLinha + 2 * kFolgaVertical;
    // With margins of 0.5 and lines of 4, three lines need 3 * 4 + 1 = 13. A box of 10 that grows
    // becomes 13 high; one that does not holds (10 - 1 + 0.01) / 4 = 2.25, cut to 2 lines. The
    // 0.01 keeps a line that fits exactly from being lost to rounding, and one line is kept even
    // in a box too low for it.
    if (m.Cresce && necessaria > caixa.height()) {
      o.Retangulo.setHeight(necessaria);
    } else {
      // What does not fit the box is not printed.
      const int cabem = std::max(1, static_cast<int>((caixa.height() - 2 * kFolgaVertical + 0.01) / alturaDaLinha));
      while (linhas.size() > cabem) linhas.removeLast();
    }
    // Measured after the lines were cut, so centring and bottom alignment place only what will
    // print.
    const double bloco = linhas.size() * alturaDaLinha;
    double y = o.Retangulo.y() + kFolgaVertical;
    if (m.Vertical == TAlinhamentoVertical::Meio) y = o.Retangulo.y() + (o.Retangulo.height() - bloco) / 2;
    else if (m.Vertical == TAlinhamentoVertical::Base) y = o.Retangulo.bottom() - kFolgaVertical - bloco;
    for (const QString& linha : linhas) {
      const QString semFim = linha;
      const double largura = tipografia::LarguraDoTexto(semFim, o.Fonte);
      double x = caixa.x() + kFolgaHorizontal;
      if (m.Alinhamento == TAlinhamentoHorizontal::Centro) x = caixa.x() + (caixa.width() - largura) / 2;
      else if (m.Alinhamento == TAlinhamentoHorizontal::Direita) x = caixa.right() - kFolgaHorizontal - largura;
      // An empty line adds no piece, but y still advances, so blank lines in the text keep their
      // space.
      if (!semFim.isEmpty()) o.Trechos.push_back({semFim, QRectF(x, y, largura, alturaDaLinha)});
      y += alturaDaLinha;
    }
  }

  // The text pieces have their own coordinates and are not relative to the rectangle, so both must
  // move.
  void Desloca(std::vector<TObjetoPreparado>& objetos, double dx, double dy) {
    for (TObjetoPreparado& o : objetos) {
      o.Retangulo.translate(dx, dy);
      for (TTrechoPreparado& t : o.Trechos) t.Limites.translate(dx, dy);
    }
  }

  // Prints a band where the page stands, on a new page when it does not fit.
  void ImprimeBanda(TBandaCompilada& banda, int profundidade, bool podeQuebrar = true) {
    if (!Verdadeiro(banda.imprimeSe, banda.modelo->LinhaNoArquivo)) return;
    // A break before the band is ignored on a page with no counted band yet; otherwise it would
    // leave a page with only its header and footer.
    if (podeQuebrar && banda.modelo->QuebraAntes && m_bandasNaPagina > 0) NovaPagina();
    double altura = 0;
    std::vector<TObjetoPreparado> objetos = Objetos(banda, altura);
    // A band taller than the page prints on a page that has no other counted band, instead of
    // opening new pages without end. The 0.001 absorbs the rounding of the summed heights: a band
    // that ends exactly at the limit stays.
    if (podeQuebrar && m_y + altura > Limite() + 0.001 && m_bandasNaPagina > 0) {
      NovaPagina();
      objetos = Objetos(banda, altura);  // PAGE and the page's sums changed
    }
    const double x = m_modelo.Pagina.MargemEsquerda;
    Desloca(objetos, x, m_y);
    // Done after a possible break, so the bookmark records the page and the position where the
    // band really lands.
    if (banda.marcador) {
      try {
        AdicionaAoMarcador(banda.marcador->ReadString(), profundidade);
      } catch (const EExpression& e) {
        throw EErroNoModelo{banda.modelo->LinhaNoArquivo, e.Mensagem()};
      }
    }
    // The key ties the printed objects of a drill-down header to their group, for DefineDobra; it
    // is empty outside such a header.
    for (TObjetoPreparado& o : objetos) {
      o.ChaveDaDobra = m_chaveDaDobra;
      o.DobraAberta = m_dobraAberta;
      m_pagina.Objetos.push_back(std::move(o));
    }
    m_y += altura;
    if (podeQuebrar) ++m_bandasNaPagina;
  }

  void AdicionaAoMarcador(const QString& texto, int profundidade) {
    TItemDoMarcador* pai = &m_relatorio.m_paginas.Marcador();
    // The path holds the position of the last bookmark at each level. With [0, 2] and a band of
    // depth 1, it is cut to [0], the item is added as child 3 of the first bookmark, and the path
    // becomes [0, 3]. Positions are stored rather than pointers because adding children may move
    // them in memory.
    if (static_cast<int>(m_caminhoDoMarcador.size()) > profundidade) m_caminhoDoMarcador.resize(size_t(profundidade));
    for (int indice : m_caminhoDoMarcador) pai = &pai->Filhos[size_t(indice)];
    // Only the final pass records bookmarks, as its pages are the ones kept.
    if (m_relatorio.m_primeiroPasso) return;
    TItemDoMarcador item;
    item.Texto = texto;
    item.Pagina = m_numeroDaPagina - 1;
    item.Posicao = m_y;
    pai->Filhos.push_back(std::move(item));
    m_caminhoDoMarcador.push_back(static_cast<int>(pai->Filhos.size()) - 1);
  }

  // A band without a link, or whose master has no current row, accepts any row. Otherwise the
  // pairs of columns must all be equal.
  bool PertenceAoMestre(const TBandaCompilada& banda) const {
    if (!banda.mestre || banda.mestre->Linha() < 0) return true;
    for (size_t i = 0; i < banda.colunasDoMestre.size(); ++i)
      if (banda.colunasDoMestre[i] < 0 || banda.colunasDoDetalhe[i] < 0 ||
          !ValoresIguais(banda.mestre->Valor(banda.colunasDoMestre[i]), banda.conjunto->Valor(banda.colunasDoDetalhe[i])))
        return false;
    return true;
  }

  // An instance of a drill-down group: where its band stands, which group,
  // and the values of that group and of every group around it.
  static QString ChaveDaDobra(const QString& contexto, const TBandaCompilada& banda, int grupo) {
    QString chave = contexto + QLatin1Char('/') + QString::number(banda.modelo->LinhaNoArquivo) + QLatin1Char(':') +
                    QString::number(grupo);
    for (int i = 0; i <= grupo; ++i)
      chave += QChar(0x1f) + banda.grupos[size_t(i)].valorAtual.toString();
    return chave;
  }

  QVariant ValorDoGrupo(const TGrupoCompilado& g, int linha) {
    try {
      return g.condicao ? ValorDoNo(*g.condicao) : QVariant();
    } catch (const EExpression& e) {
      throw EErroNoModelo{linha, e.Mensagem()};
    }
  }

  // Prints the rows of a data band with group headers, details and footers. A detail calls this
  // again for each master row shown and walks its whole dataset, skipping rows of other masters.
  // The dataset's cursor is moved and not put back where it was before the call.
  void ImprimeDados(TBandaCompilada& banda, int /*nivel*/) {
    TCursorDeDados* dados = banda.conjunto;
    if (!dados) return;
    // The row number and the drill-down context are members shared with nested calls, so the
    // master's values are kept here to be restored.
    const int linhaDoMestre = m_linhaDaBanda;
    const QString contexto = m_contextoDaDobra;
    int linha = 0;
    const int n = static_cast<int>(banda.grupos.size());
    // The same compiled band is used again for the next master row and in the second pass. Left
    // open, a group could take the first row as its continuation and print no header.
    for (TGrupoCompilado& g : banda.grupos) g.aberto = false;
    dados->Primeiro();
    while (!dados->Fim() && dados->Quantidade() > 0) {
      if (!PertenceAoMestre(banda)) {
        dados->Proximo();
        continue;
      }
      // The first group whose value changed opens again, with every one inside it.
      int muda = n;
      // With groups by state and city, going from SP/Campinas to SP/Santos gives muda = 1 and
      // opens only the city. Going to another state gives muda = 0 and opens both, even if the
      // city has the same name.
      for (int i = 0; i < n; ++i) {
        const QVariant valor = ValorDoGrupo(banda.grupos[size_t(i)], banda.modelo->LinhaNoArquivo);
        if (!banda.grupos[size_t(i)].aberto || !ValoresIguais(valor, banda.grupos[size_t(i)].valorAtual) ||
            valor.typeId() != banda.grupos[size_t(i)].valorAtual.typeId()) {
          muda = i;
          break;
        }
      }
      for (int i = muda; i < n; ++i) {
        TGrupoCompilado& g = banda.grupos[size_t(i)];
        g.valorAtual = ValorDoGrupo(g, banda.modelo->LinhaNoArquivo);
        g.aberto = true;
        // Reset before this row is accumulated below, so the group's first row counts in the new
        // sum and not in the previous one.
        for (const auto& a : g.agregados) a->Zera();
        const QString chave = g.modelo->Expansivel ? ChaveDaDobra(contexto, banda, i) : QString();
        // A choice recorded in m_dobras for this very instance wins over the template's default.
        // It outlives the preparation, so the next one lays the group as the user left it.
        g.expandido = g.modelo->Expansivel ? m_relatorio.m_dobras.value(chave, g.modelo->Expandido) : true;
        if (g.cabecalho) {
          m_chaveDaDobra = chave;
          m_dobraAberta = g.expandido;
          ImprimeBanda(*g.cabecalho, g.cabecalho->profundidade);
          m_chaveDaDobra.clear();
          m_dobraAberta = true;
        }
      }
      ++linha;
      m_linhaDaBanda = linha;
      // Fed before the row prints, so a running total includes the row it stands on. Rows of a
      // folded group are fed as well: folding hides them without changing the sums.
      for (const auto& a : banda.alimentados) a->Acumula();
      bool mostra = true;
      for (const TGrupoCompilado& g : banda.grupos)
        if (!g.expandido) mostra = false;
      if (mostra) {
        ImprimeBanda(banda, banda.profundidade);
        for (auto& detalhe : banda.detalhes) {
          // A detail's groups are told apart by the master row they stand under.
          m_contextoDaDobra = contexto + QLatin1Char('/') + QString::number(banda.modelo->LinhaNoArquivo) +
                              QLatin1Char('#') + QString::number(linha);
          ImprimeDados(*detalhe, 0);
          m_contextoDaDobra = contexto;
          m_linhaDaBanda = linha;
        }
      }
      // Footers print while the last row of their group is still current.
      const int atual = dados->Linha();
      int proxima = -1;
      dados->Proximo();
      while (!dados->Fim() && !PertenceAoMestre(banda)) dados->Proximo();
      const bool fim = dados->Fim();
      if (!fim) proxima = dados->Linha();
      int fecha = n;
      // After the last row there is nothing to compare, so the open groups all close.
      if (fim) {
        fecha = 0;
      } else {
        for (int i = 0; i < n; ++i) {
          const QVariant valor = ValorDoGrupo(banda.grupos[size_t(i)], banda.modelo->LinhaNoArquivo);
          if (!ValoresIguais(valor, banda.grupos[size_t(i)].valorAtual)) {
            fecha = i;
            break;
          }
        }
      }
      if (fecha < n) {
        dados->MoveParaLinha(atual);
        // Inner groups close first, mirroring the order in which the headers were printed.
        for (int i = n - 1; i >= fecha; --i) {
          TGrupoCompilado& g = banda.grupos[size_t(i)];
          if (g.rodape) ImprimeBanda(*g.rodape, g.rodape->profundidade);
          g.aberto = false;
        }
        if (fim) break;
        // Without this the loop would start again on the row just printed and never end.
        dados->MoveParaLinha(proxima);
      }
      if (fim) break;
    }
    m_linhaDaBanda = linhaDoMestre;
  }

  // Measures kept for the whole laying (both passes).
  tipografia::TMedidasGuardadas m_medidas;
  TRelatorio& m_relatorio;
  const TModeloDeRelatorio& m_modelo;
  std::vector<std::unique_ptr<IModuloDeScript>> m_modulos;
  std::map<QString, std::shared_ptr<QVariant>> m_variaveis;
  QStringList* m_erros = nullptr;
  TCursorDeDados* m_conjuntoDaCompilacao = nullptr;
  std::vector<std::shared_ptr<TAgregado>> m_agregadosNovos;
  std::vector<std::shared_ptr<TAgregado>> m_agregadosDaPagina;
  std::vector<std::shared_ptr<TAgregado>> m_agregadosDoRelatorio;
  bool m_usaTotalDePaginas = false;

  std::unique_ptr<TBandaCompilada> m_titulo, m_cabecalho, m_rodape, m_sumario;
  std::vector<std::unique_ptr<TBandaCompilada>> m_dados;

  TPaginaPreparada m_pagina;
  bool m_paginaAberta = false;
  // Where the next band starts, measured from the top edge of the page.
  double m_y = 0;
  // Bands printed with podeQuebrar on the current page; zero means a break would gain no space.
  int m_bandasNaPagina = 0;
  // Counts from 1 and starts again in each pass; bookmarks store it minus one.
  int m_numeroDaPagina = 0;
  int m_totalDePaginas = 0;
  int m_paginasFeitas = 0;
  int m_paginasDoPrimeiroPasso = 0;
  int m_linhaDaBanda = 0;
  std::vector<int> m_caminhoDoMarcador;
  QString m_contextoDaDobra;
  QString m_chaveDaDobra;  // of the drill-down header being laid, else empty
  bool m_dobraAberta = true;
};

// ---------------------------------------------------------------- TRelatorio

TRelatorio::TRelatorio(QString nomeDoComponente)
    : m_componente(std::move(nomeDoComponente)), m_modelo(std::make_unique<TModeloDeRelatorio>()) {}

TRelatorio::~TRelatorio() = default;

// Loads a template and forgets the drill-down choices, whose keys belong to the previous one. A
// file that does not exist is not an error: the template is simply left cleared.
void TRelatorio::LoadFromFile(const QString& caminho) {
  m_modelo->Limpa();
  m_dobras.clear();
  m_arquivo = caminho;
  m_nome = QFileInfo(caminho).fileName();
  // "Vendas.rel" gives the name "Vendas"; another extension stays in the name.
  if (m_nome.endsWith(QLatin1String(".REL"), Qt::CaseInsensitive)) m_nome.chop(4);
  QFile arquivo(caminho);
  if (!arquivo.exists()) return;
  if (!arquivo.open(QIODevice::ReadOnly)) {
    m_modelo->LeTexto(QByteArray());
    // Added after LeTexto so the reading does not come between the error and Compila, which
    // returns the template's own errors first.
    m_modelo->AdicionaErro(0, QStringLiteral("não consegui ler %1: %2").arg(caminho, arquivo.errorString()));
    return;
  }
  m_modelo->LeTexto(arquivo.readAll());
}

// m_arquivo is not touched, so pictures given by name are still looked for beside the last file
// loaded.
void TRelatorio::CarregaTexto(const QByteArray& texto, const QString& nome) {
  m_nome = nome;
  m_dobras.clear();
  m_modelo->LeTexto(texto);
}

// The upper-case key makes later calls replace the value whatever the spelling: "Cliente" and then
// "CLIENTE" leave one variable, listed under the last spelling used.
void TRelatorio::DefineVariavel(const QString& nome, const QVariant& valor) {
  m_variaveis[nome.toUpper()] = valor;
  m_nomesDasVariaveis[nome.toUpper()] = nome;
}

QVariant TRelatorio::Variavel(const QString& nome) const { return m_variaveis.value(nome.toUpper()); }

QList<QPair<QString, QVariant>> TRelatorio::Variaveis() const {
  QStringList chaves = m_variaveis.keys();
  // Sorted so the list does not depend on the container's own order.
  chaves.sort();
  QList<QPair<QString, QVariant>> variaveis;
  for (const QString& chave : chaves) variaveis.append({m_nomesDasVariaveis.value(chave), m_variaveis.value(chave)});
  return variaveis;
}

// With a receiver the pages are not kept in the report, which is why the count of finished pages
// is held separately in m_paginasFeitas.
void TRelatorio::EntregaPagina(TPaginaPreparada&& pagina) {
  if (m_destino)
    m_destino(std::move(pagina));
  else
    m_paginas.Adiciona(std::move(pagina));
}

void TRelatorio::LimpaVariaveis() {
  m_variaveis.clear();
  m_nomesDasVariaveis.clear();
}

// Compiles without laying pages. The datasets must already be published, or their bands are
// reported as unknown.
QStringList TRelatorio::VerificaModelo() {
  if (m_modelo->Vazio()) return {};
  TPreparacao preparacao(*this);
  return preparacao.Compila();
}

bool TRelatorio::PrepareReport() {
  m_paginas.Limpa();
  m_cancelado = false;
  m_pedidoDeCancelamento = false;
  // A listener called during the laying may ask for another preparation; it gets false, since the
  // cursors and the page counters are in use.
  if (m_preparando) return false;
  m_preparando = true;
  // Clears the flags on any way out, including an exception not caught below; otherwise the report
  // would refuse to prepare from then on.
  struct TFim {
    TRelatorio& r;
    ~TFim() {
      r.m_preparando = false;
      r.m_primeiroPasso = false;
    }
  } fim{*this};
  IAcompanhamentoDoRelatorio* acompanhamento = m_acompanhamento;
  if (acompanhamento) acompanhamento->RunStarted();
  bool preparado = true;
  if (!m_modelo->Vazio()) {
    TPreparacao preparacao(*this);
    const QStringList erros = preparacao.Compila();
    if (!erros.isEmpty()) {
      AvisoEmLista(QStringLiteral("Erros no modelo ") + m_nome, erros);
      preparado = false;
    } else {
      try {
        preparacao.Prepara();
      } catch (const ECancelamento&) {
        // Pages finished before the cancel stay in the report, unlike an evaluation failure, which
        // clears them.
        m_cancelado = true;
        preparado = false;
      } catch (const EErroNoModelo& erro) {
        m_paginas.Limpa();
        AvisoEmLista(QStringLiteral("Erros no modelo ") + m_nome, {TErroDoModelo{erro.linha, erro.texto}.ParaExibir()});
        preparado = false;
      }
    }
  } else {
    // An empty report: one blank page, as the preview shows it.
    EntregaPagina(TPaginaPreparada());
  }
  // Cleared before RunFinished, so a listener may start a new preparation from that call.
  m_preparando = false;
  if (acompanhamento) acompanhamento->RunFinished();
  return preparado;
}

void TRelatorio::ShowReport() {
  if (!Visualizador()) {
    AvisoAoUsuario(QStringLiteral("Erro: este programa não mostra relatórios na tela; grave-o em um arquivo."));
    return;
  }
  // Nothing is prepared here: the viewer receives the report, and the flag is what tells this call
  // from ShowPreparedReport, which passes false.
  Visualizador()(*this, true);
}

void TRelatorio::ShowPreparedReport() {
  if (!Visualizador()) {
    AvisoAoUsuario(QStringLiteral("Erro: este programa não mostra relatórios na tela; grave-o em um arquivo."));
    return;
  }
  Visualizador()(*this, false);
}

bool TRelatorio::DesignReport(const QString& arquivo) {
  if (!Editor()) {
    AvisoAoUsuario(QStringLiteral("Erro: este programa não tem o editor de modelos."));
    return false;
  }
  return Editor()(*this, arquivo);
}

bool TRelatorio::TemGruposExpansiveis() const {
  // A std::function because the lambda has to call itself for the details, which may be nested to
  // any depth.
  std::function<bool(const TBandaDoModelo&)> tem = [&](const TBandaDoModelo& b) {
    for (const TGrupoDoModelo& g : b.Grupos)
      if (g.Expansivel) return true;
    for (const auto& d : b.Detalhes)
      if (tem(*d)) return true;
    return false;
  };
  for (const auto& d : m_modelo->Dados)
    if (tem(*d)) return true;
  return false;
}

// Takes effect at the next preparation. Objects outside a drill-down header carry an empty key, so
// a call with one of theirs is ignored.
void TRelatorio::DefineDobra(const QString& chave, bool aberta) {
  if (!chave.isEmpty()) m_dobras.insert(chave, aberta);
}

// Changes the default held in the template itself and drops the individual choices, which would
// otherwise win over it in ImprimeDados.
void TRelatorio::ExpandeGrupos(bool expandidos) {
  m_dobras.clear();
  std::function<void(TBandaDoModelo&)> muda = [&](TBandaDoModelo& b) {
    for (TGrupoDoModelo& g : b.Grupos)
      if (g.Expansivel) g.Expandido = expandidos;
    for (const auto& d : b.Detalhes) muda(*d);
  };
  for (const auto& d : m_modelo->Dados) muda(*d);
}

// Each call builds a new preparation, so it sees the variables and datasets as they are now and
// leaves the report's pages alone.
QVariant TRelatorio::AvaliaExpressao(const QString& expressao) {
  TPreparacao preparacao(*this);
  return preparacao.Avalia(expressao);
}

// ---------------------------------------------------------------- registries

void PublicaConjunto(const QString& nome, TCursorDeDados* conjunto) { Publicados()[nome.toUpper()] = conjunto; }

// Removes only the entry; the cursor is not destroyed.
void RetiraConjunto(const QString& nome) { Publicados().erase(nome.toUpper()); }

// Null for an unknown name, which CompilaDados reports as an error of the template.
TCursorDeDados* ConjuntoPublicado(const QString& nome) {
  const auto it = Publicados().find(nome.toUpper());
  return it == Publicados().end() ? nullptr : it->second;
}

// Registering again replaces the previous viewer, and an empty function takes it away.
void RegistraVisualizadorDeRelatorio(TVisualizadorDeRelatorio visualizador) { Visualizador() = std::move(visualizador); }
bool TemVisualizadorDeRelatorio() { return static_cast<bool>(Visualizador()); }
void RegistraEditorDeModelos(TEditorDeModelos editor) { Editor() = std::move(editor); }
bool TemEditorDeModelos() { return static_cast<bool>(Editor()); }
