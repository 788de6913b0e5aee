Attribute VB_Name = "modPrint"
Option Explicit

' Prints an account's statement on the default printer.
Private Const LINES_PER_PAGE = 60

Public Sub PrintStatement(ByVal Account As CAccount)
    Dim i As Integer, Row As Integer
    PrintHeading Account
    For i = 1 To EntryCount
        Printer.Print Format$(Entries(i).Posted, "yyyy-mm-dd"); Tab(14); Entries(i).Memo; Tab(50); PadLeft(Money(Entries(i).Amount), 12)
        Row = Row + 1
        If Row = LINES_PER_PAGE Then Printer.NewPage: PrintHeading Account: Row = 0
    Next i
    Printer.EndDoc
End Sub

Private Sub PrintHeading(ByVal Account As CAccount)
    Printer.FontBold = True
    Printer.Print APP_NAME & " - statement of " & Account.Name & " on " & Format$(Date, "dd mmm yyyy") & " - balance " & Money(Account.Balance) & " - page " & Printer.Page
    Printer.FontBold = False
End Sub
